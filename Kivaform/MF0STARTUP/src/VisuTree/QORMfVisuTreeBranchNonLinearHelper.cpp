// The visualized children of an unordered body: which children are drawn on their own, which solids are
// drawn as the body's main solids, which come after the current feature, and which carry a symbol.

#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranchNonLinearHelper.h"

#include <string_view>

#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIDimDimensionStyle.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalFeatureWithASet.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Visualization/QORIDimGraphicalAnnotation.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Modeler/Visualization/QORIZvuShowManage.h"
#include "Host/Modeler/Visualization/QORIZvuSkippedInBodyVisu.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTree.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeBranch.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/MF0STARTUP/src/QORMfVisuTreeTrace.h"
#include "Kivaform/QORMfAnalyse/QORZvSpecRelations.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Walks the visible children of one branch in order and sorts them into the branch's lists:
// sketches, visualized children, main solids and solids with a symbol. GetInfos first settles what
// holds for the whole walk, such as whether solids count as main solids and which direct child of
// the root leads to the current feature. VisitChild then treats each child, and the afterCurrent
// flag is handed from one child to the next, so the order of the children matters. Results are
// written to the branch, and the helper keeps nothing but a pointer to it.
constexpr const char* kCompute = "QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody";

// Two null objects are not the same here, so a failed search never matches another empty result.
bool Same(const QORBaseUnknown_var& left, const QORBaseUnknown_var& right) {
  return left && right && left->IsEqual(right.Get());
}

bool IsSurfaceSet(const QORBaseUnknown_var& object) { return QORZvrSetServices::IsASurfaceSet(object, 0) == S_OK; }

/// The visu parent of an object in any view; empty when it has none or the question fails.
QORBaseUnknown_var VisuParent(const QORBaseUnknown_var& object) {
  QORISpecObject_var parent;
  const HRESULT status = QORMuiVisuTree::GetVisuParent(object.Get(), parent, MfUnsetView, nullptr);
  // A failed question looks like having no parent, so the upward walks that use this end there as
  // they would at the top of the tree.
  if (FAILED(status) || !parent) return {};
  return QORBaseUnknown_var(parent->Identity());
}

}  // namespace

// A branch of another kind gives a null pointer here, and the computation then fails with 100. The
// branch is not owned and must outlive the helper.
QORMfVisuTreeBranchNonLinearHelper::QORMfVisuTreeBranchNonLinearHelper(QORMfVisuTreeBranch* branch)
    : branch_(dynamic_cast<QORMfVisuTreeBranchNonLinear*>(branch)) {}

QORMfVisuTreeBranchNonLinearHelper::~QORMfVisuTreeBranchNonLinearHelper() { branch_ = nullptr; }

// The lists are not emptied here. If the branch still holds GA flags from an earlier run, those
// keep their old values, because InsertNeedToApplyGA does not overwrite.
HRESULT QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody() {
  constexpr QORTrail trail{kCompute};
  if (!branch_) return trail.Fail(100);
  QORMfVisuTree* tree = branch_->GetVisuTree();
  if (!tree) return trail.Fail(300);
  QORBaseUnknown_var current, root;
  if (FAILED(tree->GetCurrentFeature(current))) return trail.Fail(400);
  if (FAILED(branch_->GetRootFeature(root))) return trail.Fail(500);
  ZvrTraceObject::Trace(
      kVisuTreeTrace,
      "QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody pour la branche de : %s",
      TraceName(root).c_str());

  Infos infos;
  if (FAILED(GetInfos(root, current, infos))) return trail.Fail(700);
  // The flag goes to the branch before any child is visited and holds for the whole walk.
  branch_->SetMainSolidsFlag(infos.solidsAreMain);
  const unsigned char uiActive = static_cast<unsigned char>(MyPartIsUIActive(root));

  QORListValQORBaseUnknown_var visible;
  if (FAILED(branch_->GetVisibleChildren(visible))) return trail.Fail(900);
  QORListValQORBaseUnknown_var pointing;
  if (FAILED(ComputeFeaturesPointingSketch(current, pointing))) return trail.Fail(1000);
  // Starts at 0 and is only carried forward: once a child sets it, no later solid of the walk
  // becomes a main solid.
  unsigned char afterCurrent = 0;
  for (const auto& child : visible) {
    if (!child) return trail.Fail(1100);
    // VisitChild has already left the precise number on the trail, so only a plain failure is
    // passed on.
    if (FAILED(VisitChild(child, root, current, infos, pointing, uiActive, afterCurrent))) return E_FAIL;
  }
  return S_OK;
}

// Children that are no QORISpecObject or are marked as skipped leave without a GA flag, and asking
// for their flag later fails. The others go through the solid path or the general path, then the
// test for the current feature, and last the recording of the flag.
HRESULT QORMfVisuTreeBranchNonLinearHelper::VisitChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& root,
                                                       const QORBaseUnknown_var& current, const Infos& infos,
                                                       const QORListValQORBaseUnknown_var& pointing,
                                                       unsigned char uiActive, unsigned char& afterCurrent) {
  constexpr QORTrail trail{kCompute};
  ZvrTraceObject::Trace(
      kVisuTreeTrace,
      "QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody : Feature en traitement : %s",
      TraceName(child).c_str());
  if (!As<QORISpecObject>(child)) {
    ZvrTraceObject::Trace(kVisuTreeTrace,
                          " o append rep de %s qui n'est pas un QORISpecObject : ", TraceName(child).c_str());
    return S_OK;
  }
  if (As<QORIZvuSkippedInBodyVisu>(child)) return S_OK;
  const bool isCurrent = Same(child, current);
  // A child that merely contains the current feature already counts as after it, while the current
  // feature itself is treated first and sets the flag only afterwards. With children A, B, C and B
  // current, A and B can be main solids; with the current feature inside B, only A can.
  if (!isCurrent && Same(child, infos.rootCurrent)) {
    afterCurrent = 1;
    ZvrTraceObject::Trace(
        kVisuTreeTrace,
        "QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody : We are now after current");
  }
  unsigned char keep = 1;
  // In a surface set, solids take the general path like other features and never reach the main
  // solids.
  if (IsASolid(child) && !infos.rootIsSurfaceSet) {
    if (FAILED(ManageSolidChild(root, child, infos.rootCurrent, pointing, infos.solidsAreMain,
                                branch_->GetVisuTree()->GetView(), keep, afterCurrent)))
      return trail.Fail(1200);
  } else {
    bool considered = !As<QORIDimGraphicalAnnotation>(child);
    // Without appendAll only sets are kept. This return also skips the test for the current
    // feature, which does not affect the main solids, because solidsAreMain is 0 whenever
    // appendAll is 0.
    if (!IsSolidSet(child) && !IsSurfaceSet(child) && !infos.appendAll) return S_OK;
    if (As<QORISketch>(child) && FAILED(branch_->AddSketchChild(child))) return trail.Fail(1300);
    if (uiActive) {
      considered = true;
      if (const auto style = As<QORIDimDimensionStyle>(child)) {
        if (!QORZVUIVisuInternalServices::IsParameterToBeDisplayed(style)) {
          considered = false;
        } else if (FAILED(branch_->AddConstraintChild(child))) {
          return trail.Fail(1400);
        }
      }
    }
    if (considered) {
      // Only a child in the geometry is listed as visualized, but the GA flag below follows
      // considered alone, so a child outside the geometry gets 0 as well.
      unsigned char inTheGeom = 1;
      if (FAILED(branch_->InTheGeom(child, inTheGeom))) return trail.Fail(1500);
      if (inTheGeom) {
        ZvrTraceObject::Trace(kVisuTreeTrace,
                              "QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody : Ajout en "
                              "visualized de : %s",
                              TraceName(child).c_str());
        branch_->AddToVisualizedChildren(child);
      }
    }
    keep = considered ? 0 : 1;
  }
  // This must come after the child has been sorted, or a current solid would be left out of the
  // main solids.
  if (isCurrent && !afterCurrent) PassTheCurrentFeature(root, child, afterCurrent);
  // Outside mainSolidMode each flag recorded is 0. In that mode it is 1 only for a child that
  // nothing above has taken up, such as a solid after the current feature without a symbol.
  if (FAILED(branch_->InsertNeedToApplyGA(child, infos.mainSolidMode ? keep : 0))) return trail.Fail(1600);
  return S_OK;
}

// Any current feature other than a sketch ends the part before it. A sketch does so when the root
// says it is to be shown, or when the root cannot answer the question.
void QORMfVisuTreeBranchNonLinearHelper::PassTheCurrentFeature(const QORBaseUnknown_var& root,
                                                               const QORBaseUnknown_var& current,
                                                               unsigned char& afterCurrent) {
  afterCurrent = 1;
  // A current sketch that its body does not show holds the walk before it: the solids after it are still
  // drawn as the body's main solids.
  if (As<QORISketch>(current)) {
    const auto show = As<QORIZvuShowManage>(root);
    afterCurrent = !show || show->IsToBeShown(current) ? 1 : 0;
  }
  ZvrTraceObject::Trace(kVisuTreeTrace,
                        afterCurrent ? "QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody : "
                                       "We are now after current"
                                     : "QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody : "
                                       "On devrait etre apres le current, mais le sketch nous en empeche !");
}

// keep stays 1 only if none of the cases below applies: the solid points at the current sketch, is
// unresolved, becomes a main solid or has a symbol. The cases are not exclusive, so one solid can
// be both a main solid and among those with a symbol.
HRESULT QORMfVisuTreeBranchNonLinearHelper::ManageSolidChild(const QORBaseUnknown_var& root,
                                                             const QORBaseUnknown_var& solid,
                                                             const QORBaseUnknown_var& rootCurrent,
                                                             const QORListValQORBaseUnknown_var& pointingSketch,
                                                             unsigned char solidsAreMain, const QORUnicodeString& view,
                                                             unsigned char& keep, unsigned char& afterCurrent) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinearHelper::ManageSolidChild"};
  keep = 1;
  if (!root) return trail.Fail(200);
  if (!solid) return trail.Fail(300);
  if (!branch_) return trail.Fail(100);
  bool pointsAtSketch = false;
  for (const auto& element : pointingSketch) pointsAtSketch = pointsAtSketch || Same(element, solid);
  if (pointsAtSketch) {
    // Set before the main solid test, so neither this solid nor any after it becomes a main solid.
    afterCurrent = 1;
    // Only the pointing solid that leads to the current feature is listed; other pointing solids
    // just get keep 0.
    if (Same(solid, rootCurrent)) {
      if (FAILED(branch_->InsertSolidsPointingCurrentSketch(solid))) return trail.Fail(100);
      ZvrTraceObject::Trace(kVisuTreeTrace, " o append rep de l'agregeant d'un sketch %s", TraceName(solid).c_str());
    }
    keep = 0;
  }
  const auto specification = As<QORISpecObject>(solid);
  if (specification && QORZVUIVisuInternalServices::IsUnresolved(specification.Get()) == 1) {
    ZvrTraceObject::Trace(kVisuTreeTrace, " o %s cannot be drawn (update error).", TraceName(solid).c_str());
    // A solid with an update error closes the main solids too, for itself and for the solids that
    // follow.
    afterCurrent = 1;
    keep = 0;
  }
  if (!afterCurrent && solidsAreMain) {
    branch_->AddToMainSolidFeatures(solid);
    ZvrTraceObject::Trace(kVisuTreeTrace,
                          "QORMfVisuTreeBranchNonLinearHelper::ComputeVisualizedChildrenInNonLinearBody : Ajout de %s "
                          "dans la liste des main solids",
                          TraceName(solid).c_str());
    keep = 0;
  }
  // Tested regardless of afterCurrent, so a solid after the current feature can still be drawn by
  // its symbol.
  if (GetSymbolInView(root, solid, view)) {
    ZvrTraceObject::Trace(kVisuTreeTrace, " o append rep symbolique.");
    if (FAILED(branch_->AddToAllSolidFeatures(solid))) return trail.Fail(200);
    keep = 0;
  }
  return S_OK;
}

// Fills the facts that stay the same for the whole walk. The root's direct child toward the
// current feature must be found before CheckWhatIsToAppend, which takes it as input.
HRESULT QORMfVisuTreeBranchNonLinearHelper::GetInfos(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current,
                                                     Infos& infos) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinearHelper::GetInfos"};
  if (!branch_ || !branch_->GetVisuTree()) return trail.Fail(100);
  if (!current) return trail.Fail(200);
  if (!root) return trail.Fail(300);
  const HRESULT surface = QORZvrSetServices::IsASurfaceSet(root, 0);
  if (FAILED(surface)) return trail.Fail(400);
  const HRESULT solidSet = QORZvrSetServices::IsASolidSet(root);
  if (FAILED(solidSet)) return trail.Fail(300);
  infos.rootIsSurfaceSet = surface == S_OK ? 1 : 0;
  QORZvrBuildRepMode option = 0;
  branch_->GetVisuTree()->GetBuildOption(option);
  // Bit 0x08 counts only if the root is a surface set or a solid set, and bit 0x04 only if this
  // mode is off. An option of 0x0C on a solid set gives mainSolidMode without option04; on a root
  // that is neither, it gives option04 alone.
  infos.mainSolidMode = (option & 0x08) && (surface == S_OK || solidSet == S_OK) ? 1 : 0;
  const bool option04 = !infos.mainSolidMode && (option & 0x04);
  const bool isOperatedTool = QORZVServicesForVisu::IsAnOperatedTool(root) != 0;
  if (FAILED(GetRootCurrent(root, current, infos.rootCurrent))) return trail.Fail(700);
  CheckWhatIsToAppend(root, branch_->GetVisuTree()->GetView(), infos.rootIsSurfaceSet, isOperatedTool, current,
                      infos.rootCurrent, option04, infos.mainSolidMode, infos.appendAll, infos.solidsAreMain);
  return S_OK;
}

// Two answers come out: whether children other than sets are taken up (appendAll), and whether
// solids go to the main solids (solidsAreMain). The second becomes 1 only when the first is 1.
void QORMfVisuTreeBranchNonLinearHelper::CheckWhatIsToAppend(const QORBaseUnknown_var& root,
                                                             const QORUnicodeString& view, bool rootIsSurfaceSet,
                                                             bool isOperatedTool, const QORBaseUnknown_var& current,
                                                             const QORBaseUnknown_var& rootCurrent, bool option04,
                                                             bool mainSolidMode, unsigned char& appendAll,
                                                             unsigned char& solidsAreMain) {
  appendAll = 1;
  solidsAreMain = 0;
  if (!As<QORISpecObject>(root)) return;
  const int isSimulation = view == MfViewForSimulation ? 1 : 0;
  int localTool = -1;
  bool toolKnown = false;
  QORBaseUnknown_var tool;
  // The tool is looked up at most once and only if a case needs it. toolKnown is separate from the
  // tool so that an empty answer is remembered too.
  const auto toolForBoolean = [&]() {
    if (!toolKnown) tool = QORZVUIVisuInternalServices::GetToolForBoolean(ImplementationOf(root), isSimulation);
    toolKnown = true;
    return tool;
  };
  if (mainSolidMode) {
    appendAll = Same(root, current) ? 1 : 0;
    // A surface set that is not current takes everything if it is the set that the current feature
    // names, or if the current feature is found going up from it through an unbroken run of
    // surface sets. It ends here without main solids.
    if (!appendAll && rootIsSurfaceSet) {
      QORBaseUnknown_var set;
      int flag = 0;
      const auto withSet = As<QORIZviGeometricalFeatureWithASet>(current);
      if (withSet && SUCCEEDED(withSet->GetSet(set, flag)) && Same(set, root)) {
        appendAll = 1;
      } else {
        for (QORBaseUnknown_var up = root; up && IsSurfaceSet(up) && !appendAll; up = VisuParent(up))
          if (Same(up, current)) appendAll = 1;
      }
      return;
    }
    // If the current feature lies under this root, the root must be its nearest enclosing set.
    // Otherwise the root takes everything only if its boolean tool is the current solid set, or
    // the nearest solid set above the current feature.
    if (!appendAll && rootCurrent) {
      localTool = IAmTheLocalTool(root, current);
      appendAll = localTool == 1 ? 1 : 0;
    } else if (!appendAll && toolForBoolean()) {
      if (IsSolidSet(current)) {
        appendAll = Same(tool, current) ? 1 : 0;
      } else {
        QORBaseUnknown_var up = VisuParent(current);
        while (up && !IsSolidSet(up)) up = VisuParent(up);
        appendAll = up && Same(up, tool) ? 1 : 0;
      }
    }
  } else if (rootIsSurfaceSet) {
    return;
  }
  if (!appendAll) return;
  // A root that is not an operated tool has main solids. An operated one has them only if the tool
  // found for the boolean is the root itself.
  const auto withoutOption = [&]() -> unsigned char {
    if (!isOperatedTool) return 1;
    return Same(toolForBoolean(), ImplementationOf(root)) ? 1 : 0;
  };
  if (!option04) {
    solidsAreMain = withoutOption();
    return;
  }
  // When root and current feature share the same topmost mechanical tool, only the local body
  // shows main solids: with bodies P and Q under one top tool and the current feature directly in
  // Q, Q gets 1 and P gets 0. In other cases the rule without the option applies.
  const QORBaseUnknown_var rootTop = GetTopMechTool(root);
  const QORBaseUnknown_var currentTop = GetTopMechTool(current);
  if (rootTop && Same(rootTop, currentTop)) {
    if (localTool < 0) localTool = IAmTheLocalTool(root, current);
    solidsAreMain = localTool == 1 ? 1 : 0;
  } else {
    solidsAreMain = withoutOption();
  }
}

// A current solid set stands for itself; any other feature, a surface set included, stands for the
// nearest solid or surface set above it. For a sketch in surface set S inside body B, the answer
// is 1 for S and 0 for B.
int QORMfVisuTreeBranchNonLinearHelper::IAmTheLocalTool(const QORBaseUnknown_var& root,
                                                        const QORBaseUnknown_var& current) {
  if (!As<QORISpecObject>(root)) return 0;
  if (IsSolidSet(current) && !IsSurfaceSet(current)) return Same(current, root) ? 1 : 0;
  QORBaseUnknown_var up = VisuParent(current);
  while (up && !IsSolidSet(up) && !IsSurfaceSet(up)) up = VisuParent(up);
  return up && Same(up, root) ? 1 : 0;
}

// Finds the direct child of the root on the way to the current feature: if the current feature K
// lies in G and G in the root, the result is G. A current feature equal to the root is its own
// result. If the root is not met, the result is empty and the status still S_OK.
HRESULT QORMfVisuTreeBranchNonLinearHelper::GetRootCurrent(const QORBaseUnknown_var& root,
                                                           const QORBaseUnknown_var& current,
                                                           QORBaseUnknown_var& rootCurrent) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinearHelper::GetRootCurrent"};
  rootCurrent = nullptr;
  if (!As<QORISpecObject>(root)) return trail.Fail(100);
  if (!current) return trail.Fail(200);
  if (Same(root, current)) {
    rootCurrent = current;
    return S_OK;
  }
  QORBaseUnknown_var below = current;
  for (QORBaseUnknown_var up = VisuParent(below); up; below = up, up = VisuParent(below)) {
    if (Same(up, root)) {
      rootCurrent = below;
      return S_OK;
    }
    // The walk does not go beyond the mechanical part, but the part itself has been compared with
    // the root just before.
    if (ImplementationClass(up) == "MechanicalPart") break;
  }
  return S_OK;
}

// Starts from the object if it is a mechanical tool, else from the nearest one above, and climbs
// until there is no further father. The result is empty if none is found.
QORBaseUnknown_var QORMfVisuTreeBranchNonLinearHelper::GetTopMechTool(const QORBaseUnknown_var& object) {
  if (!object) return {};
  QORBaseUnknown_var tool;
  if (As<QORIMechanicalTool>(object))
    tool = object;
  else
    tool = QORZVUIVisuServices(object.Get()).VisuFather(QORIMechanicalTool::IID());
  while (tool) {
    const QORBaseUnknown_var father = QORZVUIVisuServices(tool.Get()).VisuFather(QORIMechanicalTool::IID());
    if (!father) break;
    tool = father;
  }
  return tool;
}

// Adds something only when the current feature is both a sketch and a mechanical tool; otherwise
// the list stays as it came and S_OK is given.
HRESULT QORMfVisuTreeBranchNonLinearHelper::ComputeFeaturesPointingSketch(const QORBaseUnknown_var& current,
                                                                          QORListValQORBaseUnknown_var& pointing) {
  constexpr QORTrail trail{"QORMfVisuTreeBranchNonLinearHelper::ComputeFeaturesPointingSketch"};
  if (!current) return trail.Fail(100);
  if (!As<QORISketch>(current) || !As<QORIMechanicalTool>(current)) return S_OK;
  const auto specification = As<QORISpecObject>(current);
  QORZvSpecRelations relations(specification.Get());
  const auto found = relations.GetPointingElements(QORIShapeFeatureBody::IID(), QORZvInputLinks);
  if (found && !found->IsEmpty()) {
    pointing.Append(*found);
    return S_OK;
  }
  // With no shape feature body pointing at the sketch, its father takes that part, so
  // ManageSolidChild can still match the solid that holds the sketch. A sketch without a father is
  // a failure.
  const QORISpecObject_var father = specification ? specification->GetFather() : QORISpecObject_var();
  if (!father) return trail.Fail(200);
  pointing.Append(QORBaseUnknown_var(father->Identity()));
  return S_OK;
}

// A null object falls back to the root. An object that offers no view result gives an empty
// symbol, which ManageSolidChild reads as none.
QORBaseUnknown_var QORMfVisuTreeBranchNonLinearHelper::GetSymbolInView(const QORBaseUnknown_var& root,
                                                                       const QORBaseUnknown_var& object,
                                                                       const QORUnicodeString& view) {
  const auto viewResult = As<QORIMfViewResult>(object ? object : root);
  return viewResult ? viewResult->GetSymbolInView(view) : QORBaseUnknown_var();
}

int QORMfVisuTreeBranchNonLinearHelper::IsASolid(const QORBaseUnknown_var& object) {
  // The leading :: is needed: without it the name would find this method again, and the call would
  // never end.
  return ::IsASolid(object) ? 1 : 0;
}

int QORMfVisuTreeBranchNonLinearHelper::MyPartIsUIActive(const QORBaseUnknown_var&) {
  // No part of this host answers whether it is the active part of the user interface.
  return 0;
}
