#pragma once
// The model check engine: runs the checks configured for an event on the object that signalled it, in
// test and development environments. It is configured once, when the library loads, from environment
// variables: a table of rows, each saying on which events which checks run on which objects, and what to do
// with the findings.

#include <cstdint>

#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"

using QORListValQORString = QORList<QORString>;

class QORZvrCheckEngine {
 public:
  /// The events that trigger checks; a row's mask may combine them.
  enum TriggerEvent : std::int32_t {
    NoEvent = 0,
    Update = 1,
    OpenPart = 2,
    ClosePart = 4,
    CreateMechanicalFeature = 8,
    ChangeAggregation = 16,
    ChangeLoadMode = 32,
    AllEvents = -1
  };
  /// The kinds of checks; a row's mask may combine them. Only the first three run.
  enum CheckType : std::int32_t {
    DataModelCheck = 1,
    ImplementationCheck = 2,
    SimulationCheck = 4,
    InputsCheck = 8,
    InternalCheck = 16,
    ResultsCheck = 32,
    AllChecks = -1
  };
  /// Which objects a row checks, seen from the object of the event.
  enum ScopeType : std::int32_t {
    NoScope = 0,
    MechanicalPart = 1,
    FeatureName = 2,
    FeatureInterface = 3,
    ImplicitFeature = 4
  };
  /// What to do with findings: report, stop on or save for warnings (W) and errors (E).
  enum Behaviors : std::int32_t {
    ReportWarnings = 1,
    ReportErrors = 2,
    StopOnWarnings = 4,
    StopOnErrors = 8,
    SaveOnWarnings = 16,
    SaveOnErrors = 32
  };

  /// Reads the configuration; made once, by a static initialiser.
  QORZvrCheckEngine();
  ~QORZvrCheckEngine() = default;

  /// Runs the rows of the event on the object.
  static void RegisterEvent(TriggerEvent event, const QORBaseUnknown_var& object);
  /// Runs the checks of the types (all of a type when the name is empty, else the one so named) on the
  /// objects and appends their findings, framed by headings; 1 when some were appended, 0 when none,
  /// E_FAIL when a check failed.
  static HRESULT Check(const QORListValQORBaseUnknown_var& objects, CheckType types, QORString name,
                       Behaviors behaviors, QORListValQORZvrCheckInvalidity& findings);
  static HRESULT Check(const QORBaseUnknown_var& object, CheckType types, QORString name, Behaviors behaviors,
                       QORListValQORZvrCheckInvalidity& findings);
  /// Validates and appends one row.
  static HRESULT AddParameter(Behaviors behaviors, TriggerEvent event, CheckType types, QORString checkName,
                              ScopeType scope, QORString scopeName);
  /// Reads "Type[.Name]:Scope[.ScopeName]" of an entry from the position on.
  static HRESULT DecodeCheckAndScope(const QORString& entry, unsigned int& position, CheckType& type,
                                     QORString& checkName, ScopeType& scope, QORString& scopeName);
  /// Appends the objects of a scope, seen from the object.
  static HRESULT DetermineScope(const QORBaseUnknown_var& object, ScopeType scope, const QORString& scopeName,
                                QORListValQORBaseUnknown_var& objects);
  /// The catalog message of the key, with the aliases of the objects that have one and the extra text as
  /// parameters.
  static QORUnicodeString GenerateMsg(const char* key, const char* catalog, QORBaseUnknown* first,
                                      QORBaseUnknown* second, QORBaseUnknown* third, QORUnicodeString* extra);
  /// Hands over the lines of the last event with findings; 1 when the engine has no rows.
  static HRESULT GetMessages(QORListValQORUnicodeString& lines);

  /// The values of the configuration variables, null when a variable is not set.
  static const char* _GeneralCheck;
  static const char* _NoCheck;
  static const char* _ParametersCheck;
  static const char* _FileCheck;
  static const char* _CheckLinearityOnClose;
  static const char* _OutputDir;
  static const char* _SaveCheck;

  /// The rows, indexed from 1.
  static QORRawCollint _TriggerEvents;
  static QORRawCollint _CheckTypes;
  static QORListValQORString _CheckNames;
  static QORRawCollint _ScopeTypes;
  static QORListValQORString _ScopeNames;
  static QORRawCollint _Behaviors;
  static unsigned int _NbRegisteredEvents;
  /// The OR of the event masks of all rows: callers signal only the events that some row waits for.
  static unsigned int _RegiteredEvents;
  static QORListValQORUnicodeString _Messages;
  /// Set when a finding matched a row's stop letters, or its save letters, during the current event.
  static unsigned char _BreakPoint;
  static unsigned char _Save;

 private:
  static HRESULT DecodeParameterLine(const QORString& text);
  static HRESULT GetPart(const QORBaseUnknown_var& object, QORIPrtPart_var& part);
  static TriggerEvent GetEventFromName(const QORString& name);
  static const char* GetEventName(TriggerEvent event);
  static CheckType GetCheckTypeFromName(const QORString& name);
  static const char* GetCheckTypeName(CheckType type);
  static ScopeType GetScopeTypeFromName(const QORString& name);
  static void ManageBehaviors(QORListValQORZvrCheckInvalidity& findings, Behaviors behaviors);
  /// A place for a debugger to stop.
  static void BreakPoint();
};
