// Full spec levels: their tool levels, absorbing chain, initial features, and comparison of positions.

#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFull.h"

#include "Host/Documents/QORIContainerOfDocument.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORIOmbLinkSynchroStamp.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Delegation/QORZvrDelegateFLAGS.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFullServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

/// The most tools a walk up the container's records takes.
constexpr int kMaxToolWalk = 500;

/// The absorbing chain from the feature on, each step one `GetAbsorbing` until it answers S_FALSE; E_FAIL on
/// an error.
HRESULT AbsorbingChain(const QORBaseUnknown_var& from, QORListValQORBaseUnknown_var& chain) {
  QORBaseUnknown_var current = from;
  for (int step = 0; current && step < 10000; ++step) {
    QORBaseUnknown_var absorbing;
    const HRESULT status = QORZvrAbsorptionServices::GetAbsorbing(current, absorbing);
    if (FAILED(status)) return E_FAIL;
    if (status == S_FALSE || !absorbing) return S_OK;
    chain.Append(absorbing);
    current = absorbing;
  }
  return S_OK;
}

}  // namespace

QORZvrSpecLevelFull::QORZvrSpecLevelFull(int number, QORDocument* document) { SetSpecLevelDiezele(number, document); }

QORZvrSpecLevelFull& QORZvrSpecLevelFull::operator=(const QORZvrSpecLevelFull& other) {
  QORZvrSpecLevel::operator=(other);
  return *this;
}

HRESULT QORZvrSpecLevelFull::SetOut(QORZvrSpecLevel& out, const QORBaseUnknown_var& feature, int number) const {
  if (Edit()) return out.SetSpecLevelFeature(As<QORISpecObject>(feature));
  QORIBRepModeCont_var container;
  RetrieveBRepModeCont(container);
  return out.SetSpecLevelDiezele(number, container);
}

HRESULT QORZvrSpecLevelFull::CreateSpecLevelFullFromDiezele(int number, QORDocument* document,
                                                            std::unique_ptr<QORZvrSpecLevelFull>& level) {
  level.reset();
  if (!IsEditMode(document)) {
    level = std::make_unique<QORZvrSpecLevelFull>(number, document);
    return S_OK;
  }
  const auto ofDocument = As<QORIContainerOfDocument>(QORBaseUnknown_var(document));
  QORIContainer_var container;
  if (!ofDocument || FAILED(ofDocument->GetSpecContainer(container))) return E_FAIL;
  const auto context = As<QORINamingContext>(container);
  if (!context) return E_FAIL;
  const QORISpecObject_var feature = QORSpecFindByNumber(context->Identity(), number);
  if (!feature) return E_FAIL;
  level = std::make_unique<QORZvrSpecLevelFull>(feature);
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::IsAGS() {
  if (!Edit()) return E_FAIL;
  return QORZvrSetServices::IsAGS(GetSpecLevelFeature(), 0);
}

HRESULT QORZvrSpecLevelFull::IsAMechanicalTool() {
  if (!Edit()) return E_FAIL;
  return As<QORIMechanicalTool>(GetSpecLevelFeature()) ? S_OK : E_FAIL;
}

HRESULT QORZvrSpecLevelFull::IsASet() {
  if (!Edit()) return E_FAIL;
  return QORZvrSetServices::IsASet(GetSpecLevelFeature());
}

HRESULT QORZvrSpecLevelFull::GetToolListUpdateStamp(int& stamp) {
  if (Edit()) {
    QORListValQORISpecObject_var tools;
    QORRawCollint positions;
    QORMfProceduralServices::GetToolList(GetSpecLevelFeature(), tools, positions);
    for (const QORISpecObject_var& tool : tools)
      if (QORZvrSetServices::IsASet(tool) == S_OK) stamp += static_cast<int>(tool->GetUpdateStamp());
    return S_OK;
  }
  if (!Linkable()) return E_FAIL;
  QORIBRepModeCont_var container;
  int tool = -1;
  if (FAILED(RetrieveBRepModeCont(container)) || FAILED(container->GetFeatureTool(GetDiezele(), tool))) return E_FAIL;
  // The tools up to the one under the part; the outermost is not counted.
  for (int walked = 0; walked < kMaxToolWalk; ++walked) {
    int father = -1, toolStamp = 0;
    if (FAILED(container->GetFatherTool(tool, father)) || father == -1) break;
    if (FAILED(container->GetToolStamp(tool, toolStamp))) break;
    stamp += toolStamp;
    if (father < 1) break;
    tool = father;
  }
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::GetToolListSynchroStamp(QOROmxAny& in, QOROmxAny& out) {
  if (!Edit()) return Linkable() ? E_NOTIMPL : E_FAIL;
  unsigned char mode = 0;
  if (const QOROmxAny* first = in.At(1)) first->GetOctet(mode);
  QORListValQORISpecObject_var tools;
  QORRawCollint positions;
  QORMfProceduralServices::GetToolList(GetSpecLevelFeature(), tools, positions);
  for (const QORISpecObject_var& tool : tools) {
    const auto synchro = As<QORIOmbLinkSynchroStamp>(tool);
    if (QORZvrSetServices::IsASet(tool) != S_OK || !synchro) continue;
    const QOROmxAny key = in;
    QOROmxAny stamp;
    if (FAILED(synchro->GetLinkSynchroStamp(key, stamp))) return E_FAIL;
    out.Append(stamp);
    if (mode == 0) in.Append(key);
  }
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::GetDirectToolLevel(QORZvrSpecLevel& tool) {
  if (Edit()) {
    const QORBaseUnknown_var feature = GetSpecLevelFeature();
    QORBaseUnknown_var set = feature;
    if (QORZvrSetServices::IsASet(feature) != S_OK) QORZvrSetServices::GetDirectSet(feature, set);
    if (!set) return E_FAIL;
    return tool.SetSpecLevelFeature(As<QORISpecObject>(set));
  }
  if (!Linkable()) return E_FAIL;
  QORIBRepModeCont_var container;
  if (FAILED(RetrieveBRepModeCont(container))) return E_FAIL;
  int number = 0;
  container->FindTool(GetDiezele(), 1, number);
  // A query that found nothing gives -1: no tool, as 0 is.
  if (number < 1) return E_FAIL;
  return tool.SetSpecLevelDiezele(number, container);
}

HRESULT QORZvrSpecLevelFull::GetHighestToolLevel(QORZvrSpecLevel& tool) {
  QORZvrSpecLevelType type = ZvrSpecLevelUnknown;
  GetType(type);
  if (Edit()) {
    const QORBaseUnknown_var feature = GetSpecLevelFeature();
    QORBaseUnknown_var root;
    HRESULT rootFound = S_OK;
    if (QORZvrSetServices::IsARootSet(feature) == S_OK) {
      root = feature;
    } else if (type == ZvrSpecLevelSurfacic) {
      rootFound = QORZvrSetServices::GetRootSet(feature, root);
    } else if (type == ZvrSpecLevelSolid) {
      root = QORZvrSetServices::GetSolidRoot(feature);
    } else {
      return E_FAIL;
    }
    if (!root || QORZvrSetServices::IsASet(root) == S_FALSE || FAILED(rootFound)) return E_FAIL;
    return tool.SetSpecLevelFeature(As<QORISpecObject>(root));
  }
  if (!Linkable()) return E_FAIL;
  QORIBRepModeCont_var container;
  if (FAILED(RetrieveBRepModeCont(container))) return E_FAIL;
  int start = 0, root = 0;
  if (type == ZvrSpecLevelSurfacic)
    container->GetFeatureTool(GetDiezele(), start);
  else
    container->FindTool(GetDiezele(), 1, start);
  // A query that found nothing gives -1: no tool, as 0 is.
  if (start < 1) return E_FAIL;
  container->GetRootTool(start, root);
  if (root < 1) return E_FAIL;
  return tool.SetSpecLevelDiezele(root, container);
}

HRESULT QORZvrSpecLevelFull::GetToolFinalSolidFeatureLevel(int view, QORZvrSpecLevel& final) {
  constexpr QORTrail trail{"QORZvrSpecLevelFull::GetToolFinalSolidFeatureLevel"};
  final.Reset();
  if (!Edit()) return S_OK;
  const auto body = As<QORIMechanicalTool>(GetSpecLevelFeature());
  if (!body) return trail.Fail(1);
  const QORISpecObject_var shape = body->GetLastShapeFeature();
  if (!shape) return trail.Fail(2);
  QORISpecObject_var result = shape;
  if (QORMfProceduralServices::HasResultInOutBehavior(shape)) result = ResultOutInView(shape, view);
  if (!result) return trail.Fail(3);
  final.SetSpecLevelFeature(result);
  return S_OK;
}

QORISpecObject_var QORZvrSpecLevelFull::ResultOutInView(const QORISpecObject_var& shape, int view) {
  QORUnicodeString name;
  // A level without a named view (none, or the current one not known here) keeps the main view's result.
  if (FAILED(QORZvlGNServices::GetNameView(view, name)))
    return As<QORISpecObject>(QORZvlGNServices::GetFeatResultOut(shape, 0, 0));
  return As<QORISpecObject>(QORZvlGNServices::GetFeatResultOut(shape, name, 0));
}

HRESULT QORZvrSpecLevelFull::GetToolFinalHYXFeatureLevel(QORZvrSpecLevel& level, int view, QORZvrSpecLevel& final) {
  constexpr QORTrail trail{"QORZvrSpecLevelFull::GetToolFinalHYXFeatureLevel"};
  final.Reset();
  if (Linkable()) return E_NOTIMPL;
  if (Edit()) {
    const QORISpecObject_var feature = level.GetSpecLevelFeature();
    if (!feature) return trail.Fail(1);
    QORListValQORBaseUnknown_var chain;
    if (FAILED(AbsorbingChain(QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature), chain))) return trail.Fail(2);
    const QORBaseUnknown_var set = GetSpecLevelFeature();
    for (int position = chain.Size(); position >= 1; --position)
      if (QORZvrSetServices::IsUnderSet(chain[position], set) == S_OK) {
        final.SetSpecLevelFeature(As<QORISpecObject>(chain[position]));
        break;
      }
    if (!final.HasInformation() && QORZvrSetServices::IsUnderSet(feature, set) == S_OK) final = level;
  }
  // The result-out of what was found stands for it; the host keeps results in the main view only.
  QORZvrSpecLevel resultOut;
  const HRESULT status = final.GetResultOutSpecLevel(ZvrViewMain, resultOut);
  if (FAILED(status)) return status == static_cast<HRESULT>(0x80040A10) ? S_OK : status;
  final = resultOut;
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::GetToolFinalFeatureLevel(QORZvrSpecLevel& level, QORZvrSpecLevelType& type, int view,
                                                      QORZvrSpecLevel& final) {
  if (type == ZvrSpecLevelSolid) return GetToolFinalSolidFeatureLevel(view, final);
  if (type == ZvrSpecLevelSurfacic) return GetToolFinalHYXFeatureLevel(level, view, final);
  return E_FAIL;
}

HRESULT QORZvrSpecLevelFull::GetAbsorbingFeatureLevel(QORZvrSpecLevel& level, QORZvrSpecLevel& absorbing) {
  constexpr QORTrail trail{"QORZvrSpecLevelFull::GetAbsorbingFeatureLevel"};
  absorbing.Reset();
  if (!Edit()) return Linkable() ? E_NOTIMPL : S_OK;
  const QORISpecObject_var feature = level.GetSpecLevelFeature();
  if (!feature) return trail.Fail(1);
  QORBaseUnknown_var found;
  if (FAILED(QORZvrAbsorptionServices::GetAbsorbing(feature, found))) return trail.Fail(2);
  absorbing.SetSpecLevelFeature(As<QORISpecObject>(found));
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::GetListAbsorbedFeaturesLevel(QORZvrSpecLevel& level, QORListValQORZvrSpecLevel& absorbed) {
  constexpr QORTrail trail{"QORZvrSpecLevelFull::GetListAbsorbedFeaturesLevel"};
  absorbed.RemoveAll();
  if (!level.HasInformation()) return trail.Fail(1);
  if (!Edit()) return Linkable() ? E_NOTIMPL : S_OK;
  const QORISpecObject_var feature = level.GetSpecLevelFeature();
  if (!feature) return trail.Fail(2);
  QORListValQORBaseUnknown_var found;
  if (FAILED(QORZvrAbsorptionServices::GetAbsorbed(QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature), found)))
    return trail.Fail(3);
  for (const QORBaseUnknown_var& each : found)
    if (const auto spec = As<QORISpecObject>(each)) absorbed.Append(QORZvrSpecLevel(spec));
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::GetListAbsorbingFeaturesLevel(QORZvrSpecLevel& level,
                                                           QORListValQORZvrSpecLevel& absorbing) {
  constexpr QORTrail trail{"QORZvrSpecLevelFull::GetListAbsorbingFeaturesLevel"};
  if (!level.HasInformation()) return trail.Fail(1);
  absorbing.RemoveAll();
  if (!Edit()) return Linkable() ? E_NOTIMPL : E_FAIL;
  const QORISpecObject_var feature = level.GetSpecLevelFeature();
  if (!feature) return trail.Fail(2);
  QORListValQORBaseUnknown_var chain;
  if (FAILED(AbsorbingChain(QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature), chain))) return trail.Fail(3);
  for (const QORBaseUnknown_var& each : chain) absorbing.Append(QORZvrSpecLevel(As<QORISpecObject>(each)));
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::IsSelectingInTheAbsorbingFeaturesLevel(QORZvrSpecLevel& x, QORZvrSpecLevel& y,
                                                                    unsigned char& out) {
  constexpr QORTrail trail{"QORZvrSpecLevelFull::IsSelectingInTheAbsorbingFeaturesLevel"};
  out = 0;
  if (!x.HasInformation() || !y.HasInformation()) return trail.Fail(1);
  if (QORZvrSpecLevelFullServices::AreSpecLevelsEquivalentForAbsorption(x, y)) {
    out = 1;
    return S_OK;
  }
  QORListValQORZvrSpecLevel absorbing;
  if (FAILED(GetListAbsorbingFeaturesLevel(x, absorbing))) return trail.Fail(3);
  for (QORZvrSpecLevel& each : absorbing)
    if (QORZvrSpecLevelFullServices::AreSpecLevelsEquivalentForAbsorption(y, each)) out = 1;
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::FindValidInitialFromSelectingAndInitial(QORZvrSpecLevel& selecting,
                                                                     QORZvrSpecLevel& initial, QORZvrSpecLevel& valid) {
  constexpr QORTrail trail{"QORZvrSpecLevelFull::FindValidInitialFromSelectingAndInitial"};
  valid.Reset();
  if (!selecting.HasInformation() || !initial.HasInformation()) return trail.Fail(1);
  if (!Edit()) return Linkable() ? E_NOTIMPL : E_FAIL;
  if (!selecting.GetSpecLevelFeature()) return trail.Fail(2);
  const QORISpecObject_var first = initial.GetSpecLevelFeature();
  if (!first) return trail.Fail(3);
  // The chain of features absorbed one after the other from the initial feature on.
  QORListValQORBaseUnknown_var chain;
  chain.Append(first);
  for (QORBaseUnknown_var current = first; current;) {
    QORListValQORBaseUnknown_var absorbed;
    const HRESULT status = QORZvrAbsorptionServices::GetAbsorbed(current, absorbed);
    if (FAILED(status)) return trail.Fail(5);
    if (status == S_FALSE || absorbed.Size() == 0) break;
    if (absorbed.Size() > 1) return trail.Fail(4);
    current = absorbed[1];
    if (chain.Locate(current) != 0) break;
    chain.Append(current);
  }
  const QORBaseUnknown_var set = GetSpecLevelFeature();
  QORBaseUnknown_var kept = first;
  for (const QORBaseUnknown_var& element : chain) {
    if (FAILED(QORZvrSetServices::IsUnderSet(element, set))) break;
    kept = element;
  }
  valid.SetSpecLevelFeature(As<QORISpecObject>(kept));
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::GetValidInitialFeatureLevel(QORZvrSpecLevel& selecting, QORZvrSpecLevel& initial,
                                                         QORZvrSpecLevel& valid) {
  constexpr QORTrail trail{"Erreur QORZvrSpecLevelFull::GetValidInitialFeatureLevel"};
  try {
    valid.Reset();
    QORZvrSpecLevelType type = ZvrSpecLevelUnknown;
    initial.GetType(type);
    if (Linkable()) {
      QORIBRepModeCont_var container;
      int kind = 0;
      if (SUCCEEDED(RetrieveBRepModeCont(container)) && SUCCEEDED(container->GetPartKind(kind)) && kind == 1)
        return S_OK;
    }
    QORZvrSpecLevelFull initialCopy(initial);
    unsigned char absorbing = 0;
    if (FAILED(IsSelectingInTheAbsorbingFeaturesLevel(selecting, initialCopy, absorbing))) return trail.Fail(9101);
    if (absorbing == 1) return S_OK;
    if (type == ZvrSpecLevelSurfacic &&
        SUCCEEDED(FindValidInitialFromSelectingAndInitial(selecting, initialCopy, valid)) && valid.HasInformation())
      return S_OK;
    return S_FALSE;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(9199);
  }
}

HRESULT QORZvrSpecLevelFull::GetInitialFeatureLevel(QORListPtrQORBrpObject*, QORReportSelect* selector,
                                                    QORZvrSpecLevel& initial) {
  QORBaseUnknown_var context;
  if (QORZvrDelegateFLAGS::ACTIVE_INITIAL_BY_SELECTOR() == 1 && selector && (Edit() || Linkable())) {
    if (Edit()) {
      context = NamingContextOf(GetSpecLevelFeature());
    } else {
      context = As<QORINamingContext>(QORZvlGNServices::GetBRepContainer(QORBaseUnknown_var(GetDocument())));
    }
    if (!context) return E_FAIL;
  }
  return QORZvrSpecLevelFullServices::GetInitialSpecLevelFromSelector(selector, context, initial);
}

HRESULT QORZvrSpecLevelFull::GetLastFeatureLevel(QORListPtrQORBrpObject* nodes, QORZvrSpecLevel& last) {
  if (!nodes || nodes->Size() == 0) return E_FAIL;
  QORBrpScope* scope = QORMfGNServices::GetCreatingScope(*nodes);
  if (!scope) return E_FAIL;
  const int number = static_cast<int>(scope->GetIdentifier().GetULong32());
  if (Edit()) {
    const auto context = NamingContextOf(GetSpecLevelFeature());
    const QORISpecObject_var feature =
        context ? QORSpecFindByNumber(context->Identity(), number) : QORISpecObject_var();
    if (!feature) return E_FAIL;
    return last.SetSpecLevelFeature(feature);
  }
  if (!Linkable()) return E_FAIL;
  QORIBRepModeCont_var container;
  RetrieveBRepModeCont(container);
  last.SetSpecLevelDiezele(number, container);
  return S_OK;
}

HRESULT QORZvrSpecLevelFull::GetValidToolFeatureLevel(QORZvrSpecLevel&, QORZvrSpecLevel& b, QORZvrSpecLevel& c,
                                                      QORZvrSpecLevel& d, QORZvrSpecLevel& e) {
  d.Reset();
  e.Reset();
  if (!b.HasInformation()) return S_OK;
  QORZvrSpecLevelType type = ZvrSpecLevelUnknown;
  b.GetType(type);
  QORZvrSpecLevelFull tool(c);
  if (type != ZvrSpecLevelSolid || SUCCEEDED(tool.IsAMechanicalTool())) return S_OK;
  d = b;
  QORZvrSpecLevelFull highest(b);
  return FAILED(highest.GetHighestToolLevel(e)) ? E_FAIL : S_OK;
}

int QORZvrSpecLevelFull::ComparePositionWith(QORZvrSpecLevelFull& other) {
  if (Edit()) {
    if (!other.GetSpecLevelFeature()) {
      QORSysBftier(100, "QORZvrSpecLevelFull::ComparePositionWith", 0);
      return 0;
    }
    return QORMfProceduralServices::CompareFeature(GetSpecLevelFeature(), other.GetSpecLevelFeature());
  }
  if (Linkable()) return static_cast<int>(E_NOTIMPL);
  return 0;
}
