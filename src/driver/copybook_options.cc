/*
 * Recognises the options that say where copybooks are found and whether they are expanded, one
 * argument per call, and joins the -I folders with those of COBCPY.
 */
#include "driver/copybook_options.h"

#include <utility>

#include "source/copybook_search.h"

namespace kelpran {

CopybookOptionUse TakeCopybookOption(const std::vector<std::string>& arguments,
                                     std::size_t* at, CopybookOptions* options,
                                     std::string* error) {
  const std::string& argument = arguments[*at];
  if (argument == "--expand-copy") {
    options->expand_copy = true;
    return CopybookOptionUse::kTaken;
  }
  if (argument == "-I") {
    if (*at + 1 == arguments.size() || arguments[*at + 1].empty()) {
      *error = "option '-I' needs a folder name";
      return CopybookOptionUse::kFailed;
    }
    options->folders.push_back(arguments[++*at]);
    return CopybookOptionUse::kTaken;
  }
  // The lone "-I" was handled above, so at least one character follows and the folder is never
  // empty.
  if (argument.rfind("-I", 0) == 0) {
    options->folders.push_back(argument.substr(2));
    return CopybookOptionUse::kTaken;
  }
  return CopybookOptionUse::kNotOne;
}

std::vector<std::string> CopybookFolders(std::vector<std::string> given,
                                         std::string_view cobcpy) {
  // Appending keeps the -I folders ahead, so they are searched first.
  for (std::string& folder : SplitFolderList(cobcpy))
    given.push_back(std::move(folder));
  return given;
}

}  // namespace kelpran
