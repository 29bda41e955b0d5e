#pragma once
// The simulations: operations tried on the objects (a replace of each input by itself) whose outcome must
// leave the model as it was.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"

class QORZvrSimulationCheck {
 public:
  QORZvrSimulationCheck() = delete;

  /// The names of the simulations, in the order they run.
  static HRESULT GetCheckList(QORList<QORString>& names);
  /// 0 when nothing was found, 1 when findings were appended, a negative code on failure.
  static HRESULT Run(const QORString& name, const QORListValQORBaseUnknown_var& objects,
                     QORListValQORZvrCheckInvalidity& findings);

 private:
  /// Replaces each input of the feature by an isolated copy of it, then by nothing, and updates the feature.
  static HRESULT CheckReplace(const QORBaseUnknown_var& object, QORListValQORZvrCheckInvalidity& findings);
};
