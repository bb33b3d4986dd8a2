#include "driver/output_claims.h"

#include "base/run_stop.h"

namespace kelpran {

namespace {

bool IsDevice(const FileIdentity& identity) {
  return identity.kind == FileIdentity::Kind::kDevice;
}

}  // namespace

void OutputClaims::Claim(std::string label, const std::string& name) {
  FileIdentity identity = files_.IdentityOf(name);
  if (identity.kind == FileIdentity::Kind::kFolder)
    Refuse(label + " is a folder: not written");
  for (const Claimed& earlier : claimed_) {
    if (!earlier.identity.SameAs(identity)) continue;
    if (IsDevice(identity)) continue;
    Refuse(earlier.label + " and " + label + " are one file: not written");
  }
  claimed_.push_back({std::move(label), std::move(identity)});
}

void OutputClaims::CheckInput(std::string_view kind, const std::string& name) {
  if (claimed_.empty() || checked_.count(name) > 0) return;
  const FileIdentity identity = files_.IdentityOf(name);
  if (!identity.exists() || IsDevice(identity)) return;
  for (const Claimed& output : claimed_) {
    if (!output.identity.SameAs(identity)) continue;
    Refuse(output.label + " is the " + std::string(kind) + " " + name +
           ": not written");
  }
  checked_.insert(name);
}

void OutputClaims::InputOpened(const std::string& name, FileStatus status) {
  if (status.ok()) CheckInput("input file", name);
}

void OutputClaims::Refuse(const std::string& text) {
  console_.WriteError("kelpran: " + text);
  throw RunStop{1};
}

}  // namespace kelpran
