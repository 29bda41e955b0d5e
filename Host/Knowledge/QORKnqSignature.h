#pragma once
// Functions and events of the knowledge language: a signature names the function, its return type and
// its arguments, and holds the evaluator that computes it and the check that the engine runs on its
// result first. Libraries make them through QORParmDictionary and add them to a package.

#include <string>
#include <vector>

#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIType.h"
#include "Host/Runtime/QORMetaClass.h"

namespace QORKnq {
/// A knowledge boolean.
enum Boolean : std::int32_t { False = 0, True = 1 };
}  // namespace QORKnq

/// Who may call a function: everyone, or only the libraries that raise the event themselves.
enum QORKnqSigInfo : std::int32_t { QORKnqSigInfoPublic = 0, QORKnqSigInfoInternal = 1 };

/// What the engine knows of the call under way; the evaluators here need nothing of it.
struct QORKnqEvalContext {};

class QORKnqSignature;
using QORKnqSignature_var = QORHandle<QORKnqSignature>;

/// One argument: its name (empty for an unnamed one), its type and its passing mode.
struct QORKnqArg {
  std::string name;
  QORIType_var type;
  int mode = 1;
};

class QORKnqSignature : public virtual QORBaseUnknown {
  QOR_CLASS(QORKnqSignature);

 public:
  /// A function; an event has no return type, no evaluator and no check.
  QORKnqSignature(const std::string& name, QORIType_var returnType, QORKnqEvaluator evaluator,
                  QORKnqCheckFunction check, int mode, bool event);

  const std::string& Name() const { return name_; }
  const QORIType_var& ReturnType() const { return returnType_; }
  bool IsEvent() const { return event_; }
  int Mode() const { return mode_; }
  const std::vector<QORKnqArg>& Arguments() const { return arguments_; }
  void AddArgument(const QORKnqArg& argument) { arguments_.push_back(argument); }

  /// With True, the last argument may be given any number of times.
  void SetVariableArguments(QORKnq::Boolean variable) { variable_ = variable; }
  QORKnq::Boolean HasVariableArguments() const { return variable_; }
  /// Settings of the platform's own, kept in the order given.
  void AddSetting(int setting) { settings_.push_back(setting); }
  const std::vector<int>& Settings() const { return settings_; }
  void SetInformation(QORKnqSigInfo information) { information_ = information; }
  QORKnqSigInfo GetInformation() const { return information_; }

  /// Runs the check, then the evaluator: E_FAIL for an event, the check's failure when it refuses the
  /// result, else S_OK whatever the evaluator made of the arguments.
  HRESULT Call(QORListValQORBaseUnknown_var& arguments, const QORIKnqParm_var& result);

 private:
  std::string name_;
  QORIType_var returnType_;
  QORKnqEvaluator evaluator_;
  QORKnqCheckFunction check_;
  int mode_;
  bool event_;
  std::vector<QORKnqArg> arguments_;
  QORKnq::Boolean variable_ = QORKnq::False;
  std::vector<int> settings_;
  QORKnqSigInfo information_ = QORKnqSigInfoPublic;
};

/// The check of functions that return a value: the result must be a parameter whose type is the return
/// type (a list for a list, a dimension of the same magnitude for a magnitude); E_INVALIDARG otherwise.
HRESULT QORKnqStandardCheckMagnitude(QORKnqSignature& signature, const QORIKnqParm_var& result);
