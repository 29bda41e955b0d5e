#pragma once
// The implementation checks: for each interface of a fixed list, whether the objects that should answer it
// do (adhesion) and whether what they answer holds (results).

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"

class QORZvrImplementationCheck {
 public:
  QORZvrImplementationCheck() = delete;

  /// The names of the checked interfaces and their identifiers, in the same order.
  static HRESULT GetListOfInterfaces(QORList<QORString>& names, QORList<QORIID>& interfaces);
  /// A new array of the six identifiers in list order; returns 6.
  static unsigned int GetListOfInterfaces(std::unique_ptr<QORIID[]>& ids);
  /// Appends the six interface names in list order.
  static void GetListOfInterfaces(QORList<QORString>& names);
  /// 0 when nothing was found, 1 when findings were appended, a negative code on failure.
  static HRESULT CheckAdhesion(const QORIID& interface, const QORListValQORBaseUnknown_var& objects,
                               QORListValQORZvrCheckInvalidity& findings);
  /// The same for the interface of that name; E_FAIL, the list unchanged, when no interface bears it.
  static HRESULT CheckAdhesion(const char* interfaceName, const QORListValQORBaseUnknown_var& objects,
                               QORListValQORZvrCheckInvalidity& findings);
  /// Whether what the objects answer through the interface holds: E_FAIL when an object could not be
  /// checked, else 1 when findings were appended, else 0.
  static HRESULT CheckResults(const QORIID& interface, const QORListValQORBaseUnknown_var& objects,
                              QORListValQORZvrCheckInvalidity& findings);
  /// The same for the interface of that name; E_FAIL, the list unchanged, when no interface bears it.
  static HRESULT CheckResults(const char* interfaceName, const QORListValQORBaseUnknown_var& objects,
                              QORListValQORZvrCheckInvalidity& findings);
  /// Releases what the checks cached between two runs.
  static void CleanData();

 private:
  /// Each check returns 0 when it reported nothing, 1 when it appended a finding, a negative code on failure.
  static HRESULT CheckQORIInputDescriptionAdhesion(const QORBaseUnknown_var& object,
                                                   QORListValQORZvrCheckInvalidity& findings);
  static HRESULT CheckQORIMf3DBehaviorAdhesion(const QORBaseUnknown_var& object,
                                               QORListValQORZvrCheckInvalidity& findings);
  static HRESULT CheckQORIMechanicalToolAdhesion(const QORBaseUnknown_var& object,
                                                 QORListValQORZvrCheckInvalidity& findings);
  static HRESULT CheckQORIReplaceAdhesion(const QORBaseUnknown_var& object, QORListValQORZvrCheckInvalidity& findings);
  static HRESULT CheckQORIInputAdhesion(const QORBaseUnknown_var& object, QORListValQORZvrCheckInvalidity& findings);

  static HRESULT CheckQORIInputDescriptionResult(const QORBaseUnknown_var& object,
                                                 QORListValQORZvrCheckInvalidity& findings);
  static HRESULT CheckQORIMf3DBehaviorResult(const QORBaseUnknown_var& object,
                                             QORListValQORZvrCheckInvalidity& findings);
  static HRESULT CheckQORIMechanicalToolResult(const QORBaseUnknown_var& object,
                                               QORListValQORZvrCheckInvalidity& findings);
  static HRESULT CheckQORISpecVisibleChildResult(const QORBaseUnknown_var& object,
                                                 QORListValQORZvrCheckInvalidity& findings);
  static HRESULT CheckQORIReplaceResult(const QORBaseUnknown_var& object, QORListValQORZvrCheckInvalidity& findings);

  /// Every graph child of the part of the first object given to the visible-child check since the last
  /// `CleanData`; null until then.
  static std::unique_ptr<QORListValQORBaseUnknown_var> PartGraphNodes;
};
