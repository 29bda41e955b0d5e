// The selector of one (old, new) triple: what a B-rep feature's selector becomes when an element it goes
// through is replaced. Either the feature is re-selected on the new element outright, or its selector is
// rewritten by the naming graph from the old element's selector to the new one's.

#include "Kivaform/QORMfReroute/QORMfRerouteReplacePacket.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepRerouteServices.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteEquivalentAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"

namespace {

constexpr QORTrail kRerouted{"Erreur QORMfRerouteReplacePacket::GetReroutedSelector;"};

/// One side of a triple: the access it designates and the master feature of the access's feature.
struct Side {
  QORIBRepAccess_var access;
  QORISpecObject_var master;
};

/// The side an element gives: an access, or the access a feature used as a selection stands for. 0 or the
/// breadcrumb.
int ReadSide(const QORBaseUnknown_var& element, int noMaster, int notFeature, int noEquivalent, Side& side) {
  if (element && (side.access = As<QORIBRepAccess>(element))) {
    side.master = side.access->GetMasterFeature();
    return side.master ? 0 : noMaster;
  }
  const auto feature = element ? As<QORISpecObject>(element) : QORISpecObject_var();
  if (!feature) return notFeature;
  QORMfBRepRerouteServices::EquivalentObjSel(feature, side.access);
  if (!side.access) return noEquivalent;
  side.master = side.access->GetMasterFeature();
  return 0;
}

/// The support-level form of a selector, else a copy.
QORReportSelect_var SupportForm(const QORReportSelect& selector, int withSupport) {
  QORReportSelect_var form = withSupport ? selector.GetInitialSelect(0) : QORReportSelect_var();
  return form ? form : selector.Duplicate();
}

/// The selector of an access for the reroute: its support-level form with support, else (or when that
/// gives none) a copy; the access's own is given back. 0 or the breadcrumb.
int AccessSupportForm(const QORIBRepAccess_var& access, int withSupport, int noPrivate, int noSelector, int noForm,
                      QORReportSelect_var& selector) {
  const auto priv = As<QORIBRepAccessPriv>(access);
  if (!priv) return noPrivate;
  QORZvrHandedSelector own(*priv, priv->GetSelector());
  if (!own) return noSelector;
  selector = SupportForm(*own, withSupport);
  own.GiveBack();
  return selector ? 0 : noForm;
}

/// 1 when the new access is an edge that runs against its selection and the reroute keeps orientations.
int OrientationFlag(const QORIBRepAccess_var& access) {
  if (!QORMfBRepFLAGS::QORMFBREP_ORIENTATION_ON_REROUTE_ON_EDGE()) return 0;
  if (access->GetElementType() != 1) return 0;
  const auto flag = As<QORIOrientationFlag>(access);
  return flag && flag->IsInversed() == 1 ? 1 : 0;
}

/// The working selector rewritten from the old to the new selector in the old feature's graph; the
/// support-level forms are tried when the plain ones give nothing: new, then old, then both.
QORReportSelect_var PlainReroute(QORReportSelect& working, const QORReportSelect_var& oldSelector,
                                 const QORReportSelect_var& newSelector, const QORISpecObject_var& oldFeature) {
  QORBrpGraph* graph = oldFeature ? QORMfGNServices::GetGraph(oldFeature) : nullptr;
  const auto attempt = [&](const QORReportSelect_var& from, const QORReportSelect_var& to) -> QORReportSelect_var {
    if (!from || !to) return {};
    try {
      return working.Reroute(*from, *to, graph);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
      return {};
    }
  };
  if (QORReportSelect_var rerouted = attempt(oldSelector, newSelector)) return rerouted;
  const QORReportSelect_var oldForm = oldSelector->GetInitialSelect(0);
  const QORReportSelect_var newForm = newSelector->GetInitialSelect(0);
  if (QORReportSelect_var rerouted = attempt(oldSelector, newForm)) return rerouted;
  if (QORReportSelect_var rerouted = attempt(oldForm, newSelector)) return rerouted;
  return attempt(oldForm, newForm);
}

/// The triple's reroute once both sides are known; the answer of GetReroutedSelector.
int RerouteTriple(const QORISpecObject_var& brep, int withSupport, const QORListValQORISpecObject_var& specifics,
                  QORReportSelect& working, const Side& oldSide, const Side& newSide, QORReportSelect_var& rerouted) {
  QORReportSelect_var oldSelector;
  if (const int failure = AccessSupportForm(oldSide.access, withSupport, 90072, 9008, 9009, oldSelector))
    return kRerouted.Leave(failure), 0;
  const auto feature = brep ? As<QORIMfBRep>(brep) : QORIMfBRep_var();
  if (feature && working.IsEqual(oldSelector.Get())) {
    // The feature names the old element itself: it is re-selected on the new one.
    const auto priv = As<QORIMfBRepPriv>(feature);
    if (!priv) return kRerouted.Leave(9011), 0;
    constexpr int kReselectMode = 2;
    priv->ModifySelect(newSide.access, QORBaseUnknown_var(), MfDefaultFeatureSupport, kReselectMode,
                       OrientationFlag(newSide.access));
    return 1;
  }
  QORReportSelect_var newSelector;
  if (const int failure = AccessSupportForm(newSide.access, withSupport, 90112, 9012, 9013, newSelector))
    return kRerouted.Leave(failure), 0;
  if (!brep && working.IsEqual(oldSelector.Get())) {
    rerouted = SupportForm(*newSelector, withSupport);
    return rerouted ? 1 : (kRerouted.Leave(90131), 0);
  }
  if (specifics.IsEmpty()) {
    rerouted = PlainReroute(working, oldSelector, newSelector, oldSide.master);
    return 1;
  }
  if (FAILED(QORMfRerouteReplacePacket::GetSpecificReroutedSelector(oldSide.access, oldSide.master, newSide.access,
                                                                    newSide.master, specifics, oldSelector.Get(),
                                                                    newSelector.Get(), &working, rerouted)))
    return kRerouted.Leave(9014), 0;
  return 1;
}

}  // namespace

int QORMfRerouteReplacePacket::GetReroutedSelector(const QORISpecObject_var& brep, int withSupport,
                                                   const QORListValQORISpecObject_var& specifics,
                                                   QORReportSelect* selector, const QORBaseUnknown_var& oldElement,
                                                   const QORBaseUnknown_var& newElement,
                                                   QORReportSelect_var& rerouted) {
  rerouted = {};
  if (!selector) return kRerouted.Leave(9001), 0;
  Side oldSide, newSide;
  if (const int failure = ReadSide(oldElement, 9002, 9003, 9004, oldSide)) return kRerouted.Leave(failure), 0;
  if (const int failure = ReadSide(newElement, 9005, 9006, 9007, newSide)) return kRerouted.Leave(failure), 0;
  try {
    return RerouteTriple(brep, withSupport, specifics, *selector, oldSide, newSide, rerouted);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    rerouted = {};
    return kRerouted.Leave(9099), 0;
  }
}

HRESULT QORMfRerouteReplacePacket::ModifySelector(QORReportSelect* selector, const QORUnicodeString& role,
                                                  const QORListValQORISpecObject_var& specifics,
                                                  const QORBaseUnknown_var& oldElement,
                                                  const QORBaseUnknown_var& newElement,
                                                  const QORISpecObject_var& oldSupport,
                                                  const QORISpecObject_var& newSupport, QORReportSelect_var& rerouted) {
  constexpr QORTrail trail{"Erreur QORZvrDelegateReplace::ModifySelector;"};
  if (!selector) return trail.Fail(9201);
  try {
    const int withSupport =
        role == QORUnicodeString("labelNsupport") || role == QORUnicodeString("labelNsupportNbridge") ? 1 : 0;
    GetReroutedSelector(QORISpecObject_var(), withSupport, specifics, selector,
                        QORMfRerouteSelectionOnFeature(oldElement, oldSupport),
                        QORMfRerouteSelectionOnFeature(newElement, newSupport), rerouted);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return trail.Fail(9299);
  }
}
