/*
 * Keeps the files a run writes apart from each other and from those it reads, comparing file
 * identities instead of names. Claims collect in one list and checked inputs in another. Claim
 * looks only at earlier claims, and later inputs are tested against it as they are opened;
 * ClaimAsWritten, coming after inputs were read, searches both lists.
 */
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
  const std::string clash = Clash(label, identity);
  if (!clash.empty()) Refuse(clash);
  claimed_.push_back({std::move(label), std::move(identity)});
}

bool OutputClaims::ClaimAsWritten(std::string label, const std::string& name) {
  FileIdentity identity = files_.IdentityOf(name);
  std::string clash = Clash(label, identity);
  for (const Claimed& input : inputs_) {
    // A clash found by Clash wins over one with an input. CheckInput records no devices, so this
    // comparison needs no exception for them.
    if (!clash.empty()) break;
    if (input.identity.SameAs(identity))
      clash = label + " is the " + input.label + ": not written";
  }
  if (!clash.empty()) {
    console_.WriteError("kelpran: " + clash);
    return false;
  }
  claimed_.push_back({std::move(label), std::move(identity)});
  return true;
}

bool OutputClaims::IsFree(const std::string& name) {
  const FileIdentity identity = files_.IdentityOf(name);
  for (const std::vector<Claimed>* files : {&claimed_, &inputs_}) {
    for (const Claimed& file : *files)
      if (file.identity.SameAs(identity)) return false;
  }
  return true;
}

std::string OutputClaims::Clash(const std::string& label,
                                const FileIdentity& identity) const {
  if (identity.kind == FileIdentity::Kind::kFolder)
    return label + " is a folder: not written";
  for (const Claimed& earlier : claimed_) {
    if (!earlier.identity.SameAs(identity)) continue;
    // Two outputs sent to /dev/null match here and are both allowed.
    if (IsDevice(identity)) continue;
    return earlier.label + " and " + label + " are one file: not written";
  }
  return "";
}

void OutputClaims::CheckInput(std::string_view kind, const std::string& name) {
  // The key is the name as spelt: a second spelling of one file is looked up again.
  if (claimed_.empty() || checked_.count(name) > 0) return;
  const FileIdentity identity = files_.IdentityOf(name);
  // Returning before the name is recorded means a file that does not exist yet is looked at again
  // next time.
  if (!identity.exists() || IsDevice(identity)) return;
  for (const Claimed& output : claimed_) {
    if (!output.identity.SameAs(identity)) continue;
    Refuse(output.label + " is the " + std::string(kind) + " " + name +
           ": not written");
  }
  checked_.insert(name);
  inputs_.push_back({std::string(kind) + " " + name, identity});
}

void OutputClaims::InputOpened(const std::string& name, FileStatus status) {
  if (status.ok()) CheckInput("input file", name);
}

void OutputClaims::Refuse(const std::string& text) {
  console_.WriteError("kelpran: " + text);
  throw RunStop{1};
}

}  // namespace kelpran
