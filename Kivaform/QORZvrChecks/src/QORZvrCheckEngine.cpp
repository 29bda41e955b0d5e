// The model check engine: its configuration read once from the environment, the decoding of its rows, and the
// run of the configured checks on each event, with their messages, behaviours and break point.

#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORFatalError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrChecks/QORZvrAggregationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrBackupStartupCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"
#include "Kivaform/QORZvrChecks/QORZvrImplementationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrOrderingCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSolidCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSurfacicCheck.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// The variables are read before the engine is made: the definitions below run in this order.
const char* QORZvrCheckEngine::_GeneralCheck = QORGetEnv("QORZvrCheck");
// Overrides the other variables: the constructor echoes it and returns before adding a row, so
// RegisterEvent leaves at its first test.
const char* QORZvrCheckEngine::_NoCheck = QORGetEnv("QORZvrCheckNo");
// Read for rows only when QORZvrCheck is not set; entries are separated by semicolons.
const char* QORZvrCheckEngine::_ParametersCheck = QORGetEnv("QORZvrCheckEngineParams");
// Read for rows only when neither QORZvrCheck nor QORZvrCheckEngineParams is set; each line has
// the syntax of the parameters variable.
const char* QORZvrCheckEngine::_FileCheck = QORGetEnv("QORZvrCheckEngineFile");
// Adds its rows to those of the other variables instead of competing with them.
const char* QORZvrCheckEngine::_CheckLinearityOnClose = QORGetEnv("CheckLinearityOnClose");
// Neither this variable nor the next switches the engine on: the constructor does not test them
// before it decides to return.
const char* QORZvrCheckEngine::_OutputDir = QORGetEnv("QORZvrCheckEngineDir");
const char* QORZvrCheckEngine::_SaveCheck = QORGetEnv("QORZvrCheckSave");

// One row is the same position in six parallel lists, which AddParameter extends together. They
// must be defined above the engine object, because its constructor already appends to them and
// objects of one source file are initialised in order of definition.
QORRawCollint QORZvrCheckEngine::_TriggerEvents;
QORRawCollint QORZvrCheckEngine::_CheckTypes;
QORListValQORString QORZvrCheckEngine::_CheckNames;
QORRawCollint QORZvrCheckEngine::_ScopeTypes;
QORListValQORString QORZvrCheckEngine::_ScopeNames;
QORRawCollint QORZvrCheckEngine::_Behaviors;
unsigned int QORZvrCheckEngine::_NbRegisteredEvents = 0;
// With QORZvrCheck set the mask becomes 1 | 2 | 4 | 8 | 16 = 31, so a ChangeLoadMode event (32) is
// dropped before any work is done.
unsigned int QORZvrCheckEngine::_RegiteredEvents = 0;
QORListValQORUnicodeString QORZvrCheckEngine::_Messages;
unsigned char QORZvrCheckEngine::_BreakPoint = 0;
unsigned char QORZvrCheckEngine::_Save = 0;

namespace {

/// The test environment: findings go to the error stream, and a stop letter stops the process.
const char* const testOutput = QORGetEnv("PWB_OXQ_OUT");
unsigned int breakPointCount = 0;

using Engine = QORZvrCheckEngine;

// 10 is ReportErrors (2) plus StopOnErrors (8); warnings are filtered out before they reach the
// output.
constexpr Engine::Behaviors kReportAndStopOnErrors = static_cast<Engine::Behaviors>(10);
constexpr QORZvrCheckInvalidity::Level kErrorBits = QORZvrCheckInvalidity::Errors;
constexpr QORZvrCheckInvalidity::Level kWarningBits = QORZvrCheckInvalidity::Warnings;

// The order here is the order of the run. A name added here also needs its own branch in
// MakeDataModelCheck, which turns every name it does not test for into the surfacic check.
const char* const kDataModelChecks[] = {"Ordering", "Aggregation", "Solid", "BackupStartup", "Surfacic"};

// The values repeat the enumerators of the engine's header as plain numbers, so a change to one
// side must be made on the other as well.
struct Named {
  const char* name;
  std::int32_t value;
};
constexpr Named kEvents[] = {{"NoEvent", 0},
                             {"Update", 1},
                             {"OpenPart", 2},
                             {"ClosePart", 4},
                             {"CreateMechanicalFeature", 8},
                             {"ChangeAggregation", 16},
                             {"ChangeLoadMode", 32},
                             {"AllEvents", -1}};
constexpr Named kCheckTypes[] = {{"DataModelCheck", 1}, {"ImplementationCheck", 2}, {"SimulationCheck", 4},
                                 {"InputsCheck", 8},    {"InternalCheck", 16},      {"ResultsCheck", 32},
                                 {"AllChecks", -1}};
constexpr Named kScopes[] = {
    {"NoScope", 0}, {"MechanicalPart", 1}, {"FeatureName", 2}, {"FeatureInterface", 3}, {"ImplicitFeature", 4}};

// An unknown name gives 0, which reads as NoEvent or NoScope, so callers get no separate sign of a
// misspelt name.
template <size_t N>
std::int32_t ValueOf(const Named (&table)[N], const QORString& name) {
  for (const Named& entry : table)
    if (name == entry.name) return entry.value;
  return 0;
}

// Compares the whole value, not single bits: a combined mask such as 3 gives "?".
template <size_t N>
const char* NameIn(const Named (&table)[N], std::int32_t value) {
  for (const Named& entry : table)
    if (entry.value == value) return entry.name;
  return "?";
}

void Separator() { std::cerr << '(' << std::string(90, '=') << '\n'; }

// Streaming a null character pointer is undefined behaviour, so an unset variable is printed as an
// empty pair of quotes.
void EchoVariable(const char* label, const char* value) {
  std::cerr << label << '"' << (value ? value : "") << '"' << '\n';
}

bool IsDataModelCheck(const QORString& name) {
  for (const char* check : kDataModelChecks)
    if (name == check) return true;
  return false;
}

// The names are asked of the check class itself, so an interface added to its list is accepted in
// rows without a change here. Locate gives 0 for a name that is not in the list.
bool IsImplementationCheck(const QORString& name) {
  QORList<QORString> names;
  QORList<QORIID> interfaces;
  QORZvrImplementationCheck::GetListOfInterfaces(names, interfaces);
  return names.Locate(name) != 0;
}

bool IsSimulation(const QORString& name) {
  QORList<QORString> names;
  QORZvrSimulationCheck::GetCheckList(names);
  return names.Locate(name) != 0;
}

/// A behaviour letter field: E or W in its first two characters, each adding its bit; an empty field adds
/// nothing. False for any other character.
bool ReadLetters(const std::string& field, int errorBit, int warningBit, int& behaviours) {
  // The bits are added to what earlier fields left in the same number. On a false answer the bits
  // read so far stay in it, and the caller must drop the whole entry.
  for (size_t at = 0; at < field.size() && at < 2; ++at) {
    if (field[at] == 'E')
      behaviours |= errorBit;
    else if (field[at] == 'W')
      behaviours |= warningBit;
    else
      return false;
  }
  return true;
}

QORListValQORZvrCheckInvalidity::value_type PlainLine(const QORUnicodeString& text) {
  return QORZvrCheckInvalidity(QORZvrCheckInvalidity::PlainLine, text, QORBaseUnknown_var());
}

/// Appends a check's remaining findings inside the frame of the engine's output: a rule, the name line,
/// the findings indented, an empty line.
void AppendFramed(const QORUnicodeString& title, const QORListValQORZvrCheckInvalidity& found,
                  QORListValQORZvrCheckInvalidity& findings) {
  // Two findings become seven entries: rule, title, indent, the two, empty line, unindent. Indent
  // and unindent must stay paired, or all later frames would shift to the right. The frame entries
  // use level bits above 0xFFFF, so they count neither as errors nor as warnings.
  findings.Append(PlainLine(QORUnicodeString(std::string(90, '=').c_str())));
  findings.Append(PlainLine(title));
  findings.Append(QORZvrCheckInvalidity(QORZvrCheckInvalidity::Indent, "", QORBaseUnknown_var()));
  findings.Append(found);
  findings.Append(PlainLine(""));
  findings.Append(QORZvrCheckInvalidity(QORZvrCheckInvalidity::Unindent, "", QORBaseUnknown_var()));
}

std::unique_ptr<QORZvrModelCheck> MakeDataModelCheck(const char* name) {
  const std::string check = name;
  if (check == "Ordering") return std::make_unique<QORZvrOrderingCheck>();
  if (check == "Aggregation") return std::make_unique<QORZvrAggregationCheck>();
  if (check == "Solid") return std::make_unique<QORZvrSolidCheck>();
  if (check == "BackupStartup") return std::make_unique<QORZvrBackupStartupCheck>();
  // Reached for "Surfacic", the one name of kDataModelChecks not tested above.
  return std::make_unique<QORZvrSurfacicCheck>();
}

/// Whether the objects are one mechanical part alone.
bool IsSinglePart(const QORListValQORBaseUnknown_var& objects) {
  // The size is tested first, so position 1 exists when it is read; these lists count from 1.
  if (objects.Size() != 1 || !objects[1]) return false;
  QORBaseUnknown* implementation = objects[1]->GetImpl();
  return implementation && implementation->IsAKindOf("MechanicalPart");
}

/// The mask of the finding levels that a check reports under the given behaviours.
QORZvrCheckInvalidity::Level ReportMask(QORZvrCheckEngine::Behaviors behaviors) {
  // Behaviours of 10 give 0xFF, both report bits give 0xFFFF. Without a report bit the mask is 0
  // and the filter removes everything, unlike the level 0 of a model check, which keeps
  // everything.
  QORZvrCheckInvalidity::Level mask = 0;
  if (behaviors & QORZvrCheckEngine::ReportWarnings) mask |= kWarningBits;
  if (behaviors & QORZvrCheckEngine::ReportErrors) mask |= kErrorBits;
  return mask;
}

/// What one listing of checks runs and reports: the requested check's name (all when empty) and the mask
/// of the levels it reports.
struct CheckRun {
  // The name and the findings are references to the caller's objects, so a CheckRun must not
  // outlive the call to Check that made it.
  const QORString& name;
  QORZvrCheckInvalidity::Level mask;
  QORListValQORZvrCheckInvalidity& findings;

  bool Runs(const QORString& check) const { return name.IsEmpty() || name == check; }
  /// Frames the findings that the mask keeps; true when some remain.
  bool Report(const std::string& title, QORListValQORZvrCheckInvalidity& found) const {
    // Filtering has to come before framing: the frame's own entries have no bit of the mask and
    // would be removed too. The list passed in is shortened in place.
    if (QORZvrCheckFilterInvalidities(mask, found) <= 0) return false;
    AppendFramed(QORUnicodeString(title.c_str()), found, findings);
    return true;
  }
};

/// The data-model checks in their order: 1 when one reported findings, E_FAIL when one failed.
HRESULT RunDataModelChecks(const QORListValQORBaseUnknown_var& objects, const CheckRun& run) {
  HRESULT phase = S_OK;
  for (const char* checkName : kDataModelChecks) {
    if (!run.Runs(checkName)) continue;
    // A new check object for each run starts with no findings and level 0, so it hands over
    // everything it finds and the selection is left to the mask in Report.
    const auto check = MakeDataModelCheck(checkName);
    check->SetObjectsToCheck(objects);
    // Only a negative answer is a failure; 1 means that findings were made. The remaining
    // data-model checks are skipped, but frames already appended stay in the output.
    if (check->Run() < 0) return E_FAIL;
    QORListValQORZvrCheckInvalidity found;
    // GetInvalidities answers S_OK when there are findings and 1 when there are none. A check
    // whose findings are all masked out leaves the phase at S_OK.
    if (check->GetInvalidities(found) == S_OK && run.Report(std::string(" ") + checkName, found)) phase = 1;
  }
  return phase;
}

void RunImplementationChecks(const QORListValQORBaseUnknown_var& objects, const CheckRun& run, HRESULT& result) {
  QORListValQORBaseUnknown_var checked = objects;
  // A part given alone is replaced by its components, since the interfaces are checked on the
  // objects inside it. Any other list is checked as it stands.
  if (IsSinglePart(objects)) {
    checked.RemoveAll();
    QORZvrSetServices::GetComponents(objects[1], checked, 0);
  }
  QORList<QORString> names;
  QORList<QORIID> interfaces;
  QORZvrImplementationCheck::GetListOfInterfaces(names, interfaces);
  for (int position = 1; position <= names.Size(); ++position) {
    if (!run.Runs(names[position])) continue;
    QORListValQORZvrCheckInvalidity adhesion, results;
    // If the adhesion check fails, the results check of that interface is not run, and what both
    // had found for it is not reported.
    if (QORZvrImplementationCheck::CheckAdhesion(interfaces[position], checked, adhesion) < 0 ||
        QORZvrImplementationCheck::CheckResults(interfaces[position], checked, results) < 0) {
      QORZvrCheckCombineResult(result, E_FAIL);
      // Leaves the loop and not the function, so that CleanData below still runs after a failure.
      break;
    }
    // Both kinds of findings are joined so that one interface gets one frame.
    adhesion.Append(results);
    if (run.Report(" Implementation of " + names[position].Str(), adhesion)) QORZvrCheckCombineResult(result, 1);
  }
  // The checks keep the graph children of the first object's part until this call. Without it the
  // next run, perhaps on another part, would work with the old list.
  QORZvrImplementationCheck::CleanData();
}

void RunSimulationChecks(const QORListValQORBaseUnknown_var& objects, const CheckRun& run, HRESULT& result) {
  QORListValQORBaseUnknown_var checked = objects;
  if (IsSinglePart(objects)) {
    checked.RemoveAll();
    // For a part alone, just its public components that answer this interface are simulated.
    const QORIID geometrical = QORIID::Intern("QORI3DGeometricalElement");
    QORZvrSetServices::GetPublicComponents(objects[1], checked, &geometrical, 0);
  }
  QORList<QORString> simulations;
  QORZvrSimulationCheck::GetCheckList(simulations);
  for (const QORString& simulation : simulations) {
    if (!run.Runs(simulation)) continue;
    QORListValQORZvrCheckInvalidity found;
    if (QORZvrSimulationCheck::Run(simulation, checked, found) < 0) {
      // The first failure ends the listing. E_FAIL then stays the result, even when an earlier
      // simulation had reported findings.
      QORZvrCheckCombineResult(result, E_FAIL);
      break;
    }
    if (run.Report(" Simulation  of " + simulation.Str(), found)) QORZvrCheckCombineResult(result, 1);
  }
}

/// The text before the first, between the first and the second, ... separator of a field list.
std::vector<std::string> Fields(const std::string& entry, char separator, size_t count) {
  // Splitting "E:E::ClosePart:DataModelCheck.Solid:MechanicalPart" at colons with a count of 5
  // gives "E", "E", "", "ClosePart" and "DataModelCheck.Solid:MechanicalPart": the last field
  // keeps its separators. A count of npos splits at every separator. There is at least one field,
  // an empty one for an empty text.
  std::vector<std::string> fields;
  size_t start = 0;
  while (fields.size() + 1 < count) {
    const size_t end = entry.find(separator, start);
    if (end == std::string::npos) break;
    fields.push_back(entry.substr(start, end - start));
    start = end + 1;
  }
  fields.push_back(entry.substr(start));
  return fields;
}

/// The events whose rows are running, each with the object it came on. A check may itself signal an event
/// (the replace simulation updates the feature it examines): the same event on the same object is then not
/// checked again inside its own checks, which would run them again without end. Other events, and the same
/// event on other objects, are checked as they come.
class EventsInProgress {
 public:
  // The search must come before the push, or the event would find its own entry. While Update runs
  // on one feature, a second Update on it is refused, but an Update on another feature is entered.
  EventsInProgress(Engine::TriggerEvent event, const QORBaseUnknown* object) : entered_(!IsRunning(event, object)) {
    if (entered_) Running().push_back({event, object});
  }
  ~EventsInProgress() {
    // A refused event pushed nothing and must pop nothing, or it would remove the entry of the
    // outer event. Guards end in reverse order of their making, so the last entry is this guard's
    // own.
    if (entered_) Running().pop_back();
  }
  // A copy would pop the same entry a second time.
  EventsInProgress(const EventsInProgress&) = delete;
  EventsInProgress& operator=(const EventsInProgress&) = delete;

  /// False when the event on the object was already running.
  bool Entered() const { return entered_; }

 private:
  struct Entry {
    Engine::TriggerEvent event;
    // Not owned, and compared by address alone: the caller has to pass the object's identity, so
    // that two interfaces of one object count as the same.
    const QORBaseUnknown* object;
  };
  static std::vector<Entry>& Running() {
    static std::vector<Entry> running;
    return running;
  }
  static bool IsRunning(Engine::TriggerEvent event, const QORBaseUnknown* object) {
    return std::any_of(Running().begin(), Running().end(),
                       [&](const Entry& entry) { return entry.event == event && entry.object == object; });
  }
  bool entered_;
};

}  // namespace

// The one engine, made when the library loads, after the variables above.
static QORZvrCheckEngine engine;

// QORZvrCheck, the parameters variable and the file exclude one another in that order;
// CheckLinearityOnClose adds to whichever was used. Decoding results are not kept: a refused entry
// shows up only as a line marked "!!" on the error stream.
QORZvrCheckEngine::QORZvrCheckEngine() {
  if (_NoCheck) {
    std::cerr << "QORZvrCheckNo= " << '"' << _NoCheck << '"' << '\n';
    return;
  }
  // Without one of these four there is no output and no row, and each event costs just the first
  // test of RegisterEvent.
  if (!_GeneralCheck && !_ParametersCheck && !_FileCheck && !_CheckLinearityOnClose) return;
  Separator();
  EchoVariable("( QORZvrCheck            = ", _GeneralCheck);
  EchoVariable("( QORZvrCheckNo          = ", _NoCheck);
  EchoVariable("( QORZvrCheckEngineParams= ", _ParametersCheck);
  EchoVariable("( QORZvrCheckEngineFile  = ", _FileCheck);
  EchoVariable("( CheckLinearityOnClose  = ", _CheckLinearityOnClose);
  EchoVariable("( QORZvrCheckEngineDir   = ", _OutputDir);
  EchoVariable("( QORZvrCheckSave        = ", _SaveCheck);
  std::cerr << "(" << '\n';
  const auto types = static_cast<CheckType>(DataModelCheck | ImplementationCheck);
  if (_GeneralCheck) {
    std::cerr << "( Variable QORZvrCheck is set." << '\n';
    // The empty name runs all checks of both types. Opening and closing check the whole part,
    // whereas the three events below check just the object they came on.
    AddParameter(kReportAndStopOnErrors, OpenPart, types, "", MechanicalPart, "");
    AddParameter(kReportAndStopOnErrors, ClosePart, types, "", MechanicalPart, "");
    AddParameter(kReportAndStopOnErrors, Update, types, "", ImplicitFeature, "");
    AddParameter(kReportAndStopOnErrors, CreateMechanicalFeature, types, "", ImplicitFeature, "");
    AddParameter(kReportAndStopOnErrors, ChangeAggregation, types, "", ImplicitFeature, "");
  } else if (_ParametersCheck) {
    std::cerr << "( Decoding QORZvrCheckEngineParams:" << '\n';
    DecodeParameterLine(_ParametersCheck);
  } else if (_FileCheck) {
    std::cerr << "( Decoding parameters in file QORZvrCheckEngineFile=" << _FileCheck << " :" << '\n';
    std::ifstream file(_FileCheck);
    // A file that cannot be opened adds no rows, but the rows of CheckLinearityOnClose are still
    // added below.
    if (!file) {
      std::cerr << "( File can't be opened" << '\n';
      Separator();
    } else {
      // Whole lines, however long: a line read in pieces would be decoded as several texts.
      for (std::string line; std::getline(file, line);) {
        // Lines ending in CR LF keep the CR after getline. It would become part of the last name
        // of the entry, and "MechanicalPart" would no longer be recognised as a scope.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        DecodeParameterLine(QORString(line));
      }
    }
  }
  if (_CheckLinearityOnClose) {
    std::cerr << "( Variable CheckLinearityOnClose is set. QORZvrCheckEngine parameters set to:" << '\n';
    std::cerr << "(\tClosePart:DataModelCheck.Ordering:MechanicalPart" << '\n';
    std::cerr << "(\tClosePart:DataModelCheck.Aggragtion:MechanicalPart" << '\n';
    std::cerr << "(\tClosePart:ImplementationCheck.QORIInputDescription:MechanicalPart" << '\n';
    AddParameter(kReportAndStopOnErrors, ClosePart, DataModelCheck, "Ordering", MechanicalPart, "");
    AddParameter(kReportAndStopOnErrors, ClosePart, DataModelCheck, "Aggregation", MechanicalPart, "");
    AddParameter(kReportAndStopOnErrors, ClosePart, ImplementationCheck, "QORIInputDescription", MechanicalPart, "");
  }
  Separator();
  std::cerr.flush();
}

// An entry reads report:stop:save:event:check:scope.
// "EW:E::ClosePart:DataModelCheck.Solid:MechanicalPart" gives behaviours 2 + 1 + 8 = 11, event 4
// and the solid check on the part. A refused entry makes the answer E_FAIL but does not hold back
// the valid ones around it.
HRESULT QORZvrCheckEngine::DecodeParameterLine(const QORString& text) {
  HRESULT result = S_OK;
  for (const std::string& entry : Fields(text.Str(), ';', std::string::npos)) {
    // Empty entries come from a semicolon at the end or from a blank line in the file, and are no
    // error.
    if (entry.empty()) continue;
    // Five fields and not six: the last one keeps check and scope together for
    // DecodeCheckAndScope.
    const std::vector<std::string> fields = Fields(entry, ':', 5);
    int behaviours = 0;
    // The count is tested first, so the fields read after it exist.
    bool valid = fields.size() == 5 && ReadLetters(fields[0], ReportErrors, ReportWarnings, behaviours) &&
                 ReadLetters(fields[1], StopOnErrors, StopOnWarnings, behaviours) &&
                 ReadLetters(fields[2], SaveOnErrors, SaveOnWarnings, behaviours);
    if (valid) {
      const TriggerEvent event = GetEventFromName(QORString(fields[3]));
      // The start of the fifth field within the entry. For the 51 characters of the example above,
      // whose last field has 35, this is 16.
      unsigned int position = static_cast<unsigned int>(entry.size() - fields[4].size());
      CheckType type{};
      ScopeType scope{};
      QORString checkName, scopeName;
      // The answer is S_OK in every case; an unknown scope arrives as NoScope and is refused by
      // AddParameter.
      DecodeCheckAndScope(QORString(entry), position, type, checkName, scope, scopeName);
      valid = SUCCEEDED(AddParameter(static_cast<Behaviors>(behaviours), event, type, checkName, scope, scopeName));
    }
    std::cerr << (valid ? "(   ok " : "(   !! ") << entry << '\n';
    if (!valid) result = E_FAIL;
  }
  return result;
}

// From position 16 of "EW:E::ClosePart:DataModelCheck.Solid:MechanicalPart" the dot is found at 30
// and the colon at 36, which gives the type, the name "Solid" and 37 as the new position, where
// the scope starts. A name that is absent leaves its parameter untouched, so the caller must pass
// empty strings.
HRESULT QORZvrCheckEngine::DecodeCheckAndScope(const QORString& entry, unsigned int& position, CheckType& type,
                                               QORString& checkName, ScopeType& scope, QORString& scopeName) {
  const std::string& text = entry.Str();
  // A position past the entry reads nothing, rather than out of it.
  if (position > text.size()) position = static_cast<unsigned int>(text.size());
  const size_t colon = text.find(':', position);
  const size_t dot = text.find('.', position);
  const size_t typeEnd = colon == std::string::npos ? text.size() : colon;
  // A dot after the colon belongs to the scope, as in "SimulationCheck:FeatureName.Pad", and must
  // not cut the type.
  if (dot != std::string::npos && dot < typeEnd) {
    type = GetCheckTypeFromName(QORString(text.substr(position, dot - position)));
    checkName = QORString(text.substr(dot + 1, typeEnd - dot - 1));
  } else {
    type = GetCheckTypeFromName(QORString(text.substr(position, typeEnd - position)));
  }
  // Without a colon the position moves to the end, the scope part is empty and the scope becomes
  // NoScope.
  position = static_cast<unsigned int>(colon == std::string::npos ? text.size() : colon + 1);
  const size_t scopeEnd = std::min(text.find(';', position), text.size());
  const std::string scopePart = text.substr(position, scopeEnd - position);
  const size_t scopeDot = scopePart.find('.');
  if (scopeDot != std::string::npos) {
    scope = GetScopeTypeFromName(QORString(scopePart.substr(0, scopeDot)));
    scopeName = QORString(scopePart.substr(scopeDot + 1));
  } else {
    scope = GetScopeTypeFromName(QORString(scopePart));
  }
  return S_OK;
}

// All tests come before the first change, so a refused row leaves the lists, the count and the
// event mask as they were.
HRESULT QORZvrCheckEngine::AddParameter(Behaviors behaviours, TriggerEvent event, CheckType types, QORString checkName,
                                        ScopeType scope, QORString scopeName) {
  const bool named = !checkName.IsEmpty();
  // With a combined mask a name must be known to each of the three types that the mask contains,
  // as each type is tested on its own.
  if ((types & DataModelCheck) && (event == NoEvent || (named && !IsDataModelCheck(checkName)))) return E_FAIL;
  if ((types & ImplementationCheck) && (event == NoEvent || (named && !IsImplementationCheck(checkName))))
    return E_FAIL;
  if ((types & SimulationCheck) && (event == NoEvent || (named && !IsSimulation(checkName)))) return E_FAIL;
  // A part scope takes no name, because the part is found from the object of the event.
  if (scope == NoScope || (scope == MechanicalPart && !scopeName.IsEmpty())) return E_FAIL;
  // The new count is also the position of the new row in each of the six lists, provided that all
  // six appends below are made.
  ++_NbRegisteredEvents;
  // AllEvents is -1 and sets every bit, so from then on no event is turned away by the mask.
  _RegiteredEvents |= static_cast<unsigned int>(event);
  _TriggerEvents.Append(event);
  _CheckTypes.Append(types);
  _CheckNames.Append(checkName);
  _ScopeTypes.Append(scope);
  _ScopeNames.Append(scopeName);
  _Behaviors.Append(behaviours);
  return S_OK;
}

// S_OK comes with a part. 1 means that the document is not in design mode or has no part, E_FAIL
// that no container or load mode was found. Callers must compare with S_OK: a test with FAILED
// would let 1 through with an empty part.
HRESULT QORZvrCheckEngine::GetPart(const QORBaseUnknown_var& object, QORIPrtPart_var& part) {
  part = QORIPrtPart_var();
  if (!object) return E_FAIL;
  // The object may be the container itself, or else a feature, whose container is then used.
  QORIPrtContainer_var container = As<QORIPrtContainer>(object);
  if (!container) {
    const auto feature = As<QORISpecObject>(object);
    if (feature) container = As<QORIPrtContainer>(feature->GetFeatContainer());
  }
  if (!container) return E_FAIL;
  const auto linkable = As<QORILinkableObject>(container);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto loadMode = As<QORIMfLoadMode>(document);
  if (!loadMode) return E_FAIL;
  if (loadMode->GetLoadMode() != QORIMfLoadMode::Design) return 1;
  part = As<QORIPrtPart>(container->GetPart());
  return part ? S_OK : 1;
}

HRESULT QORZvrCheckEngine::DetermineScope(const QORBaseUnknown_var& object, ScopeType scope, const QORString& scopeName,
                                          QORListValQORBaseUnknown_var& objects) {
  QORIPrtPart_var part;
  if (GetPart(object, part) != S_OK) return E_FAIL;
  // An event on a container is treated as one on its part; for any other object the object itself
  // is the starting point.
  const QORBaseUnknown_var base = As<QORIPrtContainer>(object) ? QORBaseUnknown_var(part) : object;
  switch (scope) {
    case MechanicalPart:
      objects.Append(QORBaseUnknown_var(part));
      break;
    case ImplicitFeature:
      objects.Append(base);
      break;
    case FeatureName: {
      QORBaseUnknown* implementation = base ? base->GetImpl() : nullptr;
      // Seen from the part, the name is searched among all its features. Seen from another object,
      // only that object can match, by its alias.
      if (implementation && implementation->IsAKindOf("MechanicalPart")) {
        const auto partFeature = As<QORISpecObject>(part);
        const QORIContainer_var features = partFeature ? partFeature->GetFeatContainer() : QORIContainer_var();
        QORListValQORBaseUnknown_var found;
        if (features)
          for (const QORBaseUnknown_var& member : features->ListMembers("QORISpecObject")) {
            const auto feature = As<QORISpecObject>(member);
            if (feature && feature->GetName() == QORUnicodeString(scopeName)) found.Append(member);
          }
        // Aliases are tried only when no internal name matched, so a name takes precedence over an
        // alias of the same text.
        if (found.IsEmpty() && features)
          for (const QORBaseUnknown_var& member : features->ListMembers("QORIAlias"))
            if (AliasOf(member) == QORUnicodeString(scopeName)) found.Append(member);
        // A name borne by several features is ambiguous and selects none of them.
        if (found.Size() == 1) objects.Append(found[1]);
      } else if (AliasOf(base) == QORUnicodeString(scopeName)) {
        objects.Append(base);
      }
      break;
    }
    case FeatureInterface: {
      const auto descendants = As<QORIDescendants>(base);
      if (!descendants) break;
      // For this scope the name is that of an interface, and the children asked for by it are
      // checked instead of the object.
      for (const QORISpecObject_var& child : descendants->GetAllChildren(scopeName.Str().c_str()))
        objects.Append(QORBaseUnknown_var(child));
      break;
    }
    default:
      break;
  }
  // Also the answer when nothing matched, so the caller has to test the list for emptiness as
  // well.
  return S_OK;
}

void QORZvrCheckEngine::RegisterEvent(TriggerEvent event, const QORBaseUnknown_var& object) {
  // The cheap tests come first, as events may be signalled while no row waits for them.
  if (!object || _NbRegisteredEvents == 0 || !(_RegiteredEvents & static_cast<unsigned int>(event))) return;
  QORIPrtPart_var part;
  if (GetPart(object, part) != S_OK) return;
  // Must be a named object: it keeps the event marked as running until the function ends, through
  // all the checks below. A temporary would drop the mark at once.
  const EventsInProgress inProgress(event, object->Identity());
  if (!inProgress.Entered()) return;
  // Cleared here, because ManageBehaviors only ever sets these two flags.
  _BreakPoint = 0;
  _Save = 0;
  QORListValQORZvrCheckInvalidity findings;
  for (unsigned int row = 1; row <= _NbRegisteredEvents; ++row) {
    const int position = static_cast<int>(row);
    // A row's mask may hold several events; one common bit is enough.
    if (!(_TriggerEvents[position] & event)) continue;
    QORListValQORBaseUnknown_var objects;
    if (FAILED(DetermineScope(object, static_cast<ScopeType>(_ScopeTypes[position]), _ScopeNames[position], objects)) ||
        objects.IsEmpty())
      continue;
    Check(objects, static_cast<CheckType>(_CheckTypes[position]), _CheckNames[position],
          static_cast<Behaviors>(_Behaviors[position]), findings);
  }
  // The lines of an earlier event that GetMessages has not yet fetched are left as they are.
  if (findings.IsEmpty()) return;
  // For a feature with alias Pad in a part with alias Bracket the heading is "Register event on
  // ClosePart for Pad (Bracket)"; an empty alias drops its piece.
  std::string heading = std::string("Register event on ") + GetEventName(event);
  if (const QORUnicodeString alias = AliasOf(object); !alias.IsEmpty()) heading += " for " + alias.ConvertToChar();
  if (const QORUnicodeString alias = AliasOf(part); !alias.IsEmpty()) heading += " (" + alias.ConvertToChar() + ")";
  // The heading goes in last, at the front, since only now is it known that there is something to
  // report.
  findings.InsertAt(1, PlainLine(QORUnicodeString(heading.c_str())));
  findings.InsertAt(2, PlainLine(""));
  QORZvrCheckInvalidityConvertToString(_Messages, findings, nullptr);
  if (testOutput) {
    for (const QORUnicodeString& line : _Messages) std::cerr << '(' << line.ConvertToChar() << '\n';
    Separator();
    std::cerr.flush();
  }
  // Outside the test environment a stop letter sets the flag but does not stop the process. The
  // findings have been written and flushed by now, so they are not lost when it ends.
  if (_BreakPoint && testOutput) {
    std::cerr << "( On event " << GetEventName(event) << ", QORAssert in OXQ context." << '\n';
    Separator();
    std::cerr.flush();
    QORSysFatalError("AssertionFailed:0", __FILE__, __LINE__);
  }
}

HRESULT QORZvrCheckEngine::Check(const QORBaseUnknown_var& object, CheckType types, QORString name, Behaviors behaviors,
                                 QORListValQORZvrCheckInvalidity& findings) {
  QORListValQORBaseUnknown_var objects;
  objects.Append(object);
  return Check(objects, types, name, behaviors, findings);
}

HRESULT QORZvrCheckEngine::Check(const QORListValQORBaseUnknown_var& objects, CheckType types, QORString name,
                                 Behaviors behaviors, QORListValQORZvrCheckInvalidity& findings) {
  const CheckRun run{name, ReportMask(behaviors), findings};
  HRESULT result = S_OK;
  // The phases do not depend on one another: after E_FAIL here the later ones still run and may
  // add findings, but the result stays E_FAIL.
  if (types & DataModelCheck) QORZvrCheckCombineResult(result, RunDataModelChecks(objects, run));
  if (types & ImplementationCheck) RunImplementationChecks(objects, run, result);
  if (types & SimulationCheck) RunSimulationChecks(objects, run, result);
  // Comes after all phases and also after a failure, so that the findings made until then still
  // trigger the stop and save letters.
  ManageBehaviors(findings, behaviors);
  return result;
}

void QORZvrCheckEngine::ManageBehaviors(QORListValQORZvrCheckInvalidity& findings, Behaviors behaviors) {
  for (const QORZvrCheckInvalidity& finding : findings) {
    // A level may have bits in both bytes, in which case the finding counts as an error and as a
    // warning.
    const bool error = (finding.GetLevel() & kErrorBits) != 0;
    const bool warning = (finding.GetLevel() & kWarningBits) != 0;
    if (((behaviors & StopOnErrors) && error) || ((behaviors & StopOnWarnings) && warning)) {
      BreakPoint();
      _BreakPoint = 1;
    }
    if (((behaviors & SaveOnErrors) && error) || ((behaviors & SaveOnWarnings) && warning)) _Save = 1;
  }
}

// Called once for each matching finding, not once per event. It does not end the process;
// RegisterEvent does that later, from the flag.
void QORZvrCheckEngine::BreakPoint() { ++breakPointCount; }

QORUnicodeString QORZvrCheckEngine::GenerateMsg(const char* key, const char* catalog, QORBaseUnknown* first,
                                                QORBaseUnknown* second, QORBaseUnknown* third,
                                                QORUnicodeString* extra) {
  std::vector<QORUnicodeString> parameters;
  // An object without the alias interface is left out and the following parameters move up: if the
  // second has none, the alias of the third becomes parameter 2. Message texts must allow for
  // that.
  for (QORBaseUnknown* object : {first, second, third})
    if (As<QORIAlias>(object)) parameters.push_back(AliasOf(QORBaseUnknown_var(object)));
  if (extra) parameters.push_back(*extra);
  return QORMsgCatalog::BuildMessage(catalog, key, parameters.data(), static_cast<int>(parameters.size()),
                                     QORUnicodeString());
}

HRESULT QORZvrCheckEngine::GetMessages(QORListValQORUnicodeString& lines) {
  // Without rows the caller's list is left unchanged.
  if (_NbRegisteredEvents == 0) return 1;
  lines = _Messages;
  // Lines are handed over once: a second call without a new event in between gives an empty list
  // and still S_OK.
  _Messages.RemoveAll();
  return S_OK;
}

// Takes a single name from the table; a combination of names is not split and comes out as
// NoEvent.
QORZvrCheckEngine::TriggerEvent QORZvrCheckEngine::GetEventFromName(const QORString& name) {
  return static_cast<TriggerEvent>(ValueOf(kEvents, name));
}

const char* QORZvrCheckEngine::GetEventName(TriggerEvent event) { return NameIn(kEvents, event); }

QORZvrCheckEngine::CheckType QORZvrCheckEngine::GetCheckTypeFromName(const QORString& name) {
  return static_cast<CheckType>(ValueOf(kCheckTypes, name));
}

const char* QORZvrCheckEngine::GetCheckTypeName(CheckType type) { return NameIn(kCheckTypes, type); }

// NoScope for an unknown or empty name, which AddParameter turns down.
QORZvrCheckEngine::ScopeType QORZvrCheckEngine::GetScopeTypeFromName(const QORString& name) {
  return static_cast<ScopeType>(ValueOf(kScopes, name));
}
