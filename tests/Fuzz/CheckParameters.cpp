// The check engine's parameters: a parameter file and the same text as the parameter variable, each decoded by
// a new engine as when the library loads, and each entry's check and scope decoded from every place in it.
// Every row an entry adds has a scope, no entry adds more than one row, and no position goes past the entry.

#include <algorithm>
#include <iostream>

#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "tests/Fuzz/Support/Fuzz.h"

namespace {

using Engine = QORZvrCheckEngine;

void ForgetRows() {
  Engine::_TriggerEvents.RemoveAll();
  Engine::_CheckTypes.RemoveAll();
  Engine::_CheckNames.RemoveAll();
  Engine::_ScopeTypes.RemoveAll();
  Engine::_ScopeNames.RemoveAll();
  Engine::_Behaviors.RemoveAll();
  Engine::_NbRegisteredEvents = 0;
  Engine::_RegiteredEvents = 0;
}

/// Configures a new engine from one variable alone, as when the library loads, and checks the rows it made
/// from at most `entries` entries.
void Configure(const char*& variable, const char* value, std::size_t entries) {
  Engine::_GeneralCheck = Engine::_NoCheck = Engine::_ParametersCheck = Engine::_FileCheck = nullptr;
  Engine::_CheckLinearityOnClose = nullptr;
  ForgetRows();
  variable = value;
  std::streambuf* const errors = std::cerr.rdbuf(nullptr);
  Fuzz::Decode([] { Engine engine; });
  std::cerr.rdbuf(errors);
  std::cerr.clear();
  variable = nullptr;
  const int rows = static_cast<int>(Engine::_NbRegisteredEvents);
  for (const int size : {Engine::_TriggerEvents.Size(), Engine::_CheckTypes.Size(), Engine::_CheckNames.Size(),
                         Engine::_ScopeTypes.Size(), Engine::_ScopeNames.Size(), Engine::_Behaviors.Size()})
    if (size != rows) Fuzz::Fault("the engine's rows are not all of one count");
  if (static_cast<std::size_t>(rows) > entries) Fuzz::Fault("the parameters made more rows than they hold entries");
  for (int row = 1; row <= rows; ++row)
    if (Engine::_ScopeTypes[row] == Engine::NoScope) Fuzz::Fault("a row without a scope was added");
  ForgetRows();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = Fuzz::TextOf(Fuzz::BytesOf(data, size));
  const std::size_t entries = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) +
                              static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  const auto path = Fuzz::WorkDir() / "parameters";
  Fuzz::WriteBytes(path, Fuzz::BytesOf(text));
  Configure(Engine::_FileCheck, path.c_str(), entries);
  // A variable's value ends at its first NUL.
  const std::string variable = text.substr(0, text.find('\0'));
  Configure(Engine::_ParametersCheck, variable.c_str(), entries);
  Fuzz::Decode([&] {
    const QORString entry(text);
    for (unsigned int position = 0; position <= text.size() + 2; position += 1 + text.size() / 16) {
      unsigned int at = position;
      Engine::CheckType type{};
      Engine::ScopeType scope{};
      QORString checkName, scopeName;
      Engine::DecodeCheckAndScope(entry, at, type, checkName, scope, scopeName);
      if (at > text.size()) Fuzz::Fault("the position went past the entry");
    }
  });
  return 0;
}
