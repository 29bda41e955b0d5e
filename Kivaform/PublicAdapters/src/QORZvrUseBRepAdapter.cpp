// The public B-rep faces of persistent B-rep features: support, comparisons, sub-element accesses and their
// limitation type, and the build type, flag, internal body and edges of a feature.

#include "Kivaform/PublicAdapters/QORZvrUseBRepAdapter.h"

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepAccess/QORIZviUseTopoAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/PublicAdapters/QORZvrBRepFeatureLateTypes.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

QOR_REGISTER(QORZvrUseBRepImpl)
    .Kind(4)
    .Component("Kivaform")
    .Extends(QOR_BREP_FEATURE_LATE_TYPES)
    .Answers<QORIZviUseBRep>();
QOR_REGISTER(QORZvrUseMfBRepImpl)
    .Kind(4)
    .Component("Kivaform")
    .Extends(QOR_BREP_FEATURE_LATE_TYPES)
    .Answers<QORIZviUseMfBRep>();
// Only the two edge types are extended, which matches the two interfaces, QORIMfRedge and
// QORIMfFedge, that the methods of QORZvrUseMfEdge try in turn.
QOR_REGISTER(QORZvrUseMfEdge).Kind(4).Component("Kivaform").Extends(MfREDGE, MfFEDGE).Answers<QORIZviUseMfEdge>();

namespace {
/// The faces of an element, whatever side they lie on.
constexpr int kAllSides = 0;

/// Appends each entry that is a public access.
void AppendAccesses(const QORListValQORBaseUnknown_var& found, QORListValQORIZviUseBRepAccess_var& accesses) {
  for (const QORBaseUnknown_var& entry : found)
    if (const auto access = entry ? As<QORIZviUseBRepAccess>(entry) : QORIZviUseBRepAccess_var())
      accesses.Append(access);
}

/// Errors of the feature modeler become a status here; any other error goes on to the caller.
void FlushModelerError(const QORThrown& thrown) {
  // Rethrow leaves the function, so the flush below is reached only by modeler errors. A thrown
  // value that carries no error object is passed on as well.
  if (!thrown.Get() || !thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
  thrown.Flush();
}

/// Runs a call that the caller's status stands for: a caught modeler error is flushed into E_FAIL.
template <class Work>
HRESULT Flushed(Work&& work) {
  try {
    return work();
  } catch (const QORThrown& thrown) {
    FlushModelerError(thrown);
    return E_FAIL;
  }
}
}  // namespace

// ---- QORIZviUseBRep -----------------------------------------------------------------------------------------

HRESULT QORZvrUseBRepAdapter::GetBRepLimitationType(int& type) {
  // Set before the first test, so a caller that gets a failure still reads a defined value. The
  // same value can come back with S_OK when neither case below applies, so callers that need a
  // definite type must test for it.
  type = ZviUndeterminedLimitation;
  const auto brep = BRep();
  if (!brep) return E_FAIL;
  return Flushed([&] {
    const int brepType = brep->GetBRepType();
    QORBaseUnknown* feature = Identity();
    // The functional test comes first and wins. Wire and border vertices count as functional and
    // wire and border edges as relimited, even when GetBRepType gives neither of the two types.
    // For example, a border edge whose build type is something else is still reported as
    // relimited.
    if (brepType == MfFunctionalBRepType || As<QORIMfWireFvertex>(feature) || As<QORIMfBorderFvertex>(feature))
      type = ZviFunctionalLimitation;
    else if (brepType == MfRelimitedBRepType || As<QORIMfWireRedge>(feature) || As<QORIMfBorderRedge>(feature))
      type = ZviRelimitedLimitation;
    return S_OK;
  });
}

HRESULT QORZvrUseBRepAdapter::IsSameBRep(const QORBaseUnknown_var& other, bool& same) {
  same = false;
  const auto brep = BRep();
  if (!brep) return E_FAIL;
  return Flushed([&] {
    // An object that is null or is no B-rep feature is compared as an empty handle instead of
    // being refused. Only an answer of exactly 1 from the modeler counts as the same.
    const QORIMfBRep_var compared = other ? As<QORIMfBRep>(other) : QORIMfBRep_var();
    same = brep->IsSame(compared) == 1;
    return S_OK;
  });
}

HRESULT QORZvrUseBRepAdapter::GetBRepSupport(QORIZviMechanicalFeature_var& support, bool master) {
  support = {};
  const auto brep = BRep();
  if (!brep) return E_FAIL;
  return Flushed([&] {
    QORISpecObject_var found;
    if (master)
      brep->GetMasterSupport(found);
    else
      found = brep->GetSupport();
    // A support that does not answer the public interface leaves the handle empty while the status
    // is still S_OK, so callers must test the handle too.
    support = As<QORIZviMechanicalFeature>(found);
    return S_OK;
  });
}

// Compares the requested limitation with the feature's own. An undetermined request stands for the
// feature's own type and always matches. With an own type of relimited, a functional request gives
// S_OK and matches false, and the caller then takes another path or refuses. With an own type of
// functional, a relimited request fails with E_INVALIDARG, since that direction is not offered.
HRESULT QORZvrUseBRepAdapter::IsDefaultLimitationType(int requested, bool& matches) {
  constexpr QORTrail trail{"Erreur QORZvrUseBRepAdapter::IsDefaultLimitationType;"};
  matches = true;
  if (!BRep()) return trail.Fail(9601);
  int own = ZviUndeterminedLimitation;
  if (FAILED(GetBRepLimitationType(own))) return trail.Fail(9602);
  if (requested == ZviUndeterminedLimitation || requested == own) return S_OK;
  matches = false;
  if (requested != ZviRelimitedLimitation) return S_OK;
  return trail.Fail(9603, E_INVALIDARG);
}

// The common frame of the queries that take a limitation: it empties the output, finds the B-rep,
// tests the limitation and runs `work` with the outcome. `code` is the base of the query's trail
// codes. With base 9200, 9201 means no B-rep, 9202 a refused limitation and 9299 a modeler error;
// `work` sets the codes between them itself through its last argument.
template <class Work, class Clear>
HRESULT QORZvrUseBRepAdapter::Limited(const char* text, int code, int limitation, Clear&& clear, Work&& work) {
  const QORTrail trail{text};
  clear();
  int failure = 0;
  HRESULT status = E_FAIL;
  if (const auto brep = BRep(); !brep) {
    failure = code + 1;
  } else if (bool matches = true; FAILED(status = IsDefaultLimitationType(limitation, matches))) {
    failure = code + 2;
  } else {
    try {
      status = work(*brep, matches, failure);
    } catch (const QORThrown& thrown) {
      FlushModelerError(thrown);
      status = E_FAIL;
      failure = code + 99;
    }
  }
  // Without a failure code the status of `work` is returned as it is, and its output is kept.
  if (failure == 0) return status;
  trail.Leave(failure);
  // The second clearing drops whatever `work` had put in the output before it failed, so a
  // recorded failure never comes with partial results.
  clear();
  // Once a failure code is set the answer must be a failure, so a success status left by `work` is
  // replaced by E_FAIL.
  return FAILED(status) ? status : E_FAIL;
}

// Finds the necessary features for a limitation other than the feature's own: it derives a second
// selector from the feature's selector and resolves that in the naming context. Semantic B-reps
// are refused with E_NOTIMPL.
HRESULT QORZvrUseBRepAdapter::NecessaryBySelector(QORIMfBRep& brep, QORListValQORISpecObject_var& features, int& code) {
  const auto priv = As<QORIMfBRepPriv>(Identity());
  // The comma expression stores the trail code and then returns the status on its right. The code
  // must be set on each failing exit, because Limited treats a code of 0 as no failure and would
  // skip the trail and the clearing.
  if (!priv) return code = 9103, E_FAIL;
  if (brep.IsSemanticBRep()) return code = 9104, E_NOTIMPL;
  const auto feature = As<QORISpecObject>(Identity());
  if (!feature) return code = 9105, E_FAIL;
  const auto context = NamingContextOf(feature);
  if (!context) return code = 9106, E_FAIL;
  const QORZvrHandedSelector selector(*priv, priv->GetSelector());
  if (!selector) return code = 9107, E_FAIL;
  const QORReportSelect_var derived = QORMfBRepResolve::GetSelector(selector.Get());
  if (!derived) return code = 9108, E_FAIL;
  QORListValQORBaseUnknown_var found;
  QORMfBRepResolve::GetNecessaryFeatures(derived.Get(), context, found);
  QORZvrZNDConversionsServices::ConvertListForZND(found, features, 0);
  return S_OK;
}

HRESULT QORZvrUseBRepAdapter::GetBrepNecessaryFeatures(QORListValQORIZviMechanicalFeature_var& features,
                                                       int limitation) {
  return Limited(
      "Erreur QORZvrUseBRepAdapter::GetBrepNecessaryFeatures;", 9100, limitation, [&] { features.RemoveAll(); },
      [&](QORIMfBRep& brep, bool matches, int& code) {
        QORListValQORISpecObject_var found;
        // The feature can list its necessary features itself only for its own limitation; for
        // another one the selector path is used. Both fill the same local list, so the filter
        // below serves both.
        if (matches)
          brep.ListNecessaryFeatures(found);
        else if (const HRESULT status = NecessaryBySelector(brep, found, code); status != S_OK)
          return status;
        // Null entries and features without the public interface are dropped without an error, so
        // the result can be shorter than the modeler's list.
        for (const QORISpecObject_var& entry : found)
          if (const auto shown = entry ? As<QORIZviMechanicalFeature>(entry) : QORIZviMechanicalFeature_var())
            features.Append(shown);
        return S_OK;
      });
}

HRESULT QORZvrUseBRepAdapter::GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int limitation,
                                       const QORIZviMechanicalFeature_var& feature) {
  return Limited(
      "Erreur QORZvrUseBRepAdapter::GetBreps;", 9200, limitation, [&] { accesses.RemoveAll(); },
      [&](QORIMfBRep& brep, bool matches, int& code) {
        // There is no selector path for accesses, so a limitation other than the feature's own is
        // refused with E_NOTIMPL.
        if (!matches) return code = 9203, E_NOTIMPL;
        AppendAccesses(brep.GetBRep(As<QORISpecObject>(feature)), accesses);
        return S_OK;
      });
}

// Adds a dimension to the query. Faces can be asked of a feature of any dimension, but otherwise
// only the feature's own dimension is served. For a feature of dimension 1, asking for dimension 1
// goes to the overload above, while asking for 0 gives code 9999 and E_NOTIMPL.
HRESULT QORZvrUseBRepAdapter::GetBreps(QORListValQORIZviUseBRepAccess_var& accesses, int dimension, int limitation,
                                       const QORIZviMechanicalFeature_var& feature) {
  constexpr QORTrail trail{"Erreur QORZvrUseBRepAdapter::GetBreps2;"};
  accesses.RemoveAll();
  const auto topology = As<QORIZviUseTopoAccess>(Identity());
  const auto brep = BRep();
  if (!topology || !brep) return trail.Fail(9301);
  bool matches = true;
  if (const HRESULT tested = IsDefaultLimitationType(limitation, matches); FAILED(tested))
    return trail.Fail(9302, tested);
  QORZviDimension own = -1;
  QORZviDimensionType type = 0;
  if (FAILED(topology->GetBrepFtrGeometryType(own, type))) return trail.Fail(9305);
  int code = 0;
  HRESULT status = E_FAIL;
  try {
    if (!matches) {
      code = 9303;
      status = E_NOTIMPL;
    } else if (dimension == QORCellDimension::Face) {
      AppendAccesses(brep->GetRSurs(As<QORISpecObject>(feature), 0), accesses);
      status = S_OK;
    } else if (dimension != own) {
      code = 9999;
      status = E_NOTIMPL;
    } else {
      // A failure in here leaves `code` at 0 on purpose of the flow below: the overload has
      // already left its own trail code and emptied the list, so only its status is passed on.
      status = GetBreps(accesses, limitation, feature);
    }
  } catch (const QORThrown& thrown) {
    FlushModelerError(thrown);
    code = 9399;
    status = E_FAIL;
  }
  if (code) {
    trail.Leave(code);
    accesses.RemoveAll();
  }
  return status;
}

HRESULT QORZvrUseBRepAdapter::IsImpactedBy(const QORIZviMechanicalFeature_var& feature, bool& impacted,
                                           int limitation) {
  return Limited(
      "Erreur QORZvrUseBRepAdapter::IsImpactedBy;", 9400, limitation, [&] { impacted = false; },
      [&](QORIMfBRep& brep, bool matches, int& code) {
        if (!matches) return code = 9403, E_NOTIMPL;
        // The modeler answers with a number; only 1 is taken as impacted, and any other value
        // reads as false.
        impacted = brep.IsImpactedBy(As<QORISpecObject>(feature)) == 1;
        return S_OK;
      });
}

// Tests solvability for a limitation other than the feature's own, with the same derived selector
// as NecessaryBySelector, but resolved in the scope that the feature gives for the passed element.
HRESULT QORZvrUseBRepAdapter::SolvableBySelector(QORIMfBRep& brep, const QORIZviMechanicalFeature_var& feature,
                                                 bool& solvable, int& code) {
  const auto priv = As<QORIMfBRepPriv>(Identity());
  if (!priv) return code = 9503, E_FAIL;
  if (brep.IsSemanticBRep()) return code = 9504, E_NOTIMPL;
  const QORZvrHandedSelector selector(*priv, priv->GetSelector());
  if (!selector) return code = 9505, E_FAIL;
  const QORReportSelect_var derived = QORMfBRepResolve::GetSelector(selector.Get());
  if (!derived) return code = 9506, E_FAIL;
  const auto element = As<QORIGeometricalElement>(feature);
  QORBrpScope* scope = priv->GetResolutionScope(element);
  if (!scope) return code = 9507, E_FAIL;
  // The resolution takes a mode of its own kind, so the mode the feature was featurized with has
  // to be converted before it is used.
  const std::uint32_t mode = QORMfBRepUtils::GetBRepResolveMode(priv->GetFeaturizeMode());
  solvable = QORMfBRepResolve::IsSolvable(derived.Get(), scope, mode) == 1;
  return S_OK;
}

HRESULT QORZvrUseBRepAdapter::IsBRepSolvable(const QORIZviMechanicalFeature_var& feature, bool& solvable,
                                             int limitation) {
  return Limited(
      "Erreur QORZvrUseBRepAdapter::IsBRepSolvable;", 9500, limitation, [&] { solvable = false; },
      [&](QORIMfBRep& brep, bool matches, int& code) {
        // A foreign limitation goes through the derived selector, while the feature's own is
        // answered directly by the modeler. Both report through `solvable`, which Limited resets
        // to false if either fails.
        if (!matches) return SolvableBySelector(brep, feature, solvable, code);
        solvable = brep.IsSolvable(As<QORISpecObject>(feature)) == 1;
        return S_OK;
      });
}

// ---- QORIZviUseMfBRep ---------------------------------------------------------------------------------------

HRESULT QORZvrUseMfBRepAdapter::GetBRepFlag(bool& flag) {
  flag = false;
  const auto brep = As<QORIMfBRep>(Identity());
  if (!brep) return E_FAIL;
  return Flushed([&] {
    // The flag tells whether the B-rep is semantic. On a modeler error it keeps the false set at
    // the start.
    flag = brep->IsSemanticBRep();
    return S_OK;
  });
}

HRESULT QORZvrUseMfBRepAdapter::GetBRepBuildType(int& type) {
  type = MfWithoutBodyType;
  const auto brep = As<QORIMfBRep>(Identity());
  if (!brep) return E_FAIL;
  return Flushed([&] {
    type = brep->GetBRepBuildType();
    return S_OK;
  });
}

HRESULT QORZvrUseMfBRepAdapter::GetBRepInternalBody(QORBody_var& body) {
  body = {};
  const auto brep = As<QORIMfBRep>(Identity());
  if (!brep) return E_FAIL;
  return Flushed([&] {
    // The body is handed out as the modeler gives it, without a test, so S_OK alone does not prove
    // that there is one.
    body = brep->GetBody();
    return S_OK;
  });
}

// ---- QORIZviUseMfEdge ---------------------------------------------------------------------------------------

HRESULT QORZvrUseMfEdge::GetEdges(QORListValQORBaseUnknown_var& edges, QORRawCollint& orientations,
                                  const QORBaseUnknown_var& element) {
  constexpr QORTrail trail{"QORZvrUseMfEdge::GetEdges"};
  edges.RemoveAll();
  orientations.RemoveAll();
  const auto relimited = As<QORIMfRedge>(Identity());
  // The relimited interface is preferred; the functional one is queried only when it is absent.
  // After the test below exactly one of the two handles is set, which lets the later conditional
  // calls use either without another check.
  const auto functional = relimited ? QORIMfFedge_var() : As<QORIMfFedge>(Identity());
  if (!relimited && !functional) return trail.Fail(9101);
  int code = 0;
  try {
    const QORISpecObject_var feature = As<QORISpecObject>(As<QORIGeometricalElement>(element));
    QORRawCollint found;
    const QORListValQORBaseUnknown_var cells =
        relimited ? relimited->GetEdgeOrientations(feature, found) : functional->GetEdgeOrientations(feature, found);
    // Edges and orientations are parallel lists: entry i of one belongs to entry i of the other.
    // If the sizes differ, say 3 edges and 2 orientations, the pairing is lost, so code 9102 is
    // set and nothing is handed out.
    if (cells.Size() == found.Size()) {
      edges.Append(cells);
      orientations.Append(found);
    } else {
      code = 9102;
    }
  } catch (const QORThrown& thrown) {
    FlushModelerError(thrown);
    code = 9199;
  }
  if (code == 0) return S_OK;
  // Both lists are emptied together so that a failure cannot leave one filled without the other.
  edges.RemoveAll();
  orientations.RemoveAll();
  return trail.Fail(code);
}

HRESULT QORZvrUseMfEdge::GetSharpness(int& sharpness, const QORBaseUnknown_var& element) {
  constexpr QORTrail trail{"QORZvrUseMfEdge::GetSharpness"};
  // The value reported when no answer was obtained. It is set before the first test and again
  // after a modeler error, so each failing exit shows it.
  constexpr int kUndetermined = 2;
  sharpness = kUndetermined;
  const auto relimited = As<QORIMfRedge>(Identity());
  const auto functional = relimited ? QORIMfFedge_var() : As<QORIMfFedge>(Identity());
  if (!relimited && !functional) return trail.Fail(9101);
  try {
    const QORISpecObject_var feature = As<QORISpecObject>(As<QORIGeometricalElement>(element));
    sharpness = relimited ? relimited->IsSharp(feature) : functional->IsSharp(feature);
  } catch (const QORThrown& thrown) {
    FlushModelerError(thrown);
    sharpness = kUndetermined;
    return trail.Fail(9299);
  }
  return S_OK;
}
