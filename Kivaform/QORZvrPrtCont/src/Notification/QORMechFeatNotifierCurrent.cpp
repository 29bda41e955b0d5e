// The move of the part's current feature: which bodies are told that their current changed, which are told
// that they changed as linear bodies, which recompute their solid, and the commands told that their
// availability may have changed.

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Kivaform/QORMfAnalyse/QORZvSpecRelations.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrPrtCont/QORMechFeatNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORMuiNotifier.h"
#include "Kivaform/QORZvrPrtCont/QORPartInfrastructureOptions.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuServices.h"
#include "Kivaform/QORZvrPrtCont/QORZvuCmdServices.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

// Carries a change of current feature from the tree to the bodies shown in the views.
// IChangeCurrent redraws both currents in the tree, then builds one CurrentChange on the stack,
// which finds the body of each current and either notifies its representative at once or puts a
// body on a list. Bodies that use a current sketch join that list, which is emptied of duplicates
// and refreshed last. The choice between the two immediate notifications is made at most once per
// move and shared by both bodies.
constexpr std::string_view kPartType = "MechanicalPart";

bool IsPartTyped(const QORISpecObject_var& object) { return ImplementationClass(object) == kPartType; }

/// The object itself when it is a basic tool, else its first father that is one; the last father reached
/// when none is.
QORISpecObject_var GetFirstBasicToolAncestor(QORBaseUnknown* object) {
  auto current = As<QORISpecObject>(object);
  // Climbs the specification fathers, whereas BasicToolVisuFather climbs the visualization. Since
  // the result may be a last father that is no basic tool, callers must test its type again.
  while (current && !As<QORIBasicTool>(current.Get())) {
    const auto father = current->GetFather();
    if (!father) break;
    current = father;
  }
  return current;
}

QORBaseUnknown_var BasicToolVisuFather(QORBaseUnknown* object) {
  return QORZVUIVisuServices(object).VisuFather(QORIBasicTool::IID());
}

/// The outermost basic tool above the object in the visualization.
QORBaseUnknown_var GetOutermostBasicTool(QORBaseUnknown* object) {
  QORBaseUnknown_var tool = As<QORIBasicTool>(object) ? ObjectOf(object) : BasicToolVisuFather(object);
  // Continues past the first tool found: for a tool nested in a second one, the second is
  // returned. The result is null when the object neither is a basic tool nor has one above it.
  while (tool)
    if (auto above = BasicToolVisuFather(tool.Get()))
      tool = above;
    else
      break;
  return tool;
}

/// Whether both currents lie in one basic tool directly under the part, when an option asks for it.
int IsChangeCurrentInPartBody(int optionsFlag, QORBaseUnknown* oldCurrent, QORBaseUnknown* newCurrent) {
  // With no option set, every move counts as inside one body. With one set, moving between two
  // features of body B directly under the part gives 1; moving from B to another body C gives 0,
  // as does a null current.
  if (!optionsFlag) return 1;
  const auto oldTool = GetFirstBasicToolAncestor(oldCurrent);
  const auto newTool = GetFirstBasicToolAncestor(newCurrent);
  const auto inPart = [](const QORISpecObject_var& tool) {
    return tool && As<QORIBasicTool>(tool.Get()) && IsPartTyped(tool->GetFather());
  };
  return inPart(oldTool) && inPart(newTool) && oldTool->IsEqual(newTool.Get()) ? 1 : 0;
}

/// The body of a current feature: itself when it is a basic tool, else its visualization father that is one.
QORBaseUnknown_var BasicToolOfCurrent(QORBaseUnknown* current) {
  if (!current) return {};
  return As<QORIBasicTool>(current) ? ObjectOf(current) : BasicToolVisuFather(current);
}

bool Dispatch(const QORBaseUnknown_var& object, QORNotification& notification) {
  const auto events = As<QORIModelEvents>(object.Get());
  if (!events) return false;
  events->Dispatch(notification);
  return true;
}

/// One move of the current feature and what it decides once.
class CurrentChange {
 public:
  CurrentChange(QORBaseUnknown* feature, QORBaseUnknown* oldCurrent, QORBaseUnknown* newCurrent)
      : feature_(feature), oldCurrent_(oldCurrent), newCurrent_(newCurrent) {
    const QORPartInfrastructureOptions options;
    bodyOnly_ = options.IsOn(QORPartInfrastructureOptions::kCurrentBodyOnly);
    const bool solidOnly = options.IsOn(QORPartInfrastructureOptions::kCurrentSolidOnly);
    // Restricts the decision when the options are available and at least one of the two is on.
    // bodyOnly_ is kept separately because it also widens which bodies may be listed for refresh.
    optionsFlag_ = options.Available() && (bodyOnly_ || solidOnly) ? 1 : 0;
  }

  void Run() {
    const auto oldBody = BasicToolOfCurrent(oldCurrent_);
    const auto newBody = BasicToolOfCurrent(newCurrent_);
    // When both currents share a body, it is handled once; going through the other branch would
    // notify the same representative twice.
    if (oldBody && newBody && oldBody->IsEqual(newBody.Get()))
      RefreshSameBody(oldBody);
    else {
      RefreshBody(oldBody, oldCurrent_);
      RefreshBody(newBody, newCurrent_);
    }
    // Both sketches are added before the list is refreshed, so a body that uses the old and the
    // new one is refreshed a single time.
    AddBodiesUsingSketch(newCurrent_);
    AddBodiesUsingSketch(oldCurrent_);
    RefreshListedBodies();
  }

 private:
  bool InBagMode(const QORBaseUnknown_var& body) const {
    // An answer other than S_OK from IsAnOrderedSet, a failure included, counts as "not ordered".
    return QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(feature_)) &&
           QORZvrSetServices::IsASurfaceSet(body, 0) == S_OK && QORZvrSetServices::IsAnOrderedSet(body, 0) != S_OK;
  }

  QORBaseUnknown_var RepresentativeOf(const QORBaseUnknown_var& body) const {
    if (!body) return {};
    // In bag mode the surface set stands for itself; otherwise the topmost visualized tool takes
    // its place, and may be empty.
    return InBagMode(body) ? body : QORMechFeatNotifier::GetTopVisualizedTool(body);
  }

  int Decision() {
    // The value -1 means not yet decided. An undo or reorder of the part forces 0 whatever the
    // options say, and the result is kept for the second body.
    if (decision_ < 0)
      decision_ = QORZvuCmdServices::IsPartOnUndoReorder(QORBaseUnknown_var(feature_))
                      ? 0
                      : IsChangeCurrentInPartBody(optionsFlag_, oldCurrent_, newCurrent_);
    return decision_;
  }

  void Notify(const QORBaseUnknown_var& representative) {
    if (!As<QORIModelEvents>(representative.Get())) return;
    // 1 announces a change of current; 0 announces a modification of the linear body instead.
    if (Decision()) {
      QORMuiChangeCurrent change(representative.Get());
      Dispatch(representative, change);
    } else {
      QORMuiModifyInLinearBody modify(representative.Get(), nullptr, QORZvuModifyBody, nullptr, nullptr);
      Dispatch(representative, modify);
    }
  }

  void RefreshSameBody(const QORBaseUnknown_var& body) {
    if (const auto representative = RepresentativeOf(body))
      Notify(representative);
    else if (As<QORIMechanicalTool>(body.Get()) || bodyOnly_)
      toRefresh_.Append(body);
  }

  void RefreshBody(const QORBaseUnknown_var& body, QORBaseUnknown* current) {
    if (const auto representative = RepresentativeOf(body)) {
      Notify(representative);
      return;
    }
    if (!current) return;
    // The fallback starts from the current feature and climbs to its outermost tool, so a nested
    // body is refreshed through the one that contains it.
    const auto outermost = GetOutermostBasicTool(current);
    if (As<QORIMechanicalTool>(outermost.Get()) || (bodyOnly_ && As<QORIWFSTool>(outermost.Get())))
      toRefresh_.Append(outermost);
  }

  /// The bodies whose shape features are made from a sketch that became or stopped being current.
  void AddBodiesUsingSketch(QORBaseUnknown* current) {
    if (!current || !As<QORISketch>(current)) return;
    const auto users = QORZvSpecRelations(As<QORISpecObject>(current).Get())
                           .GetPointingElements(QORIShapeFeatureBody::IID(), QORZvInputLinks);
    if (!users) return;
    for (const auto& user : *users)
      if (user) toRefresh_.Append(QORZVUIVisuServices(user.Get()).Father(QORIMechanicalTool::IID()));
  }

  void RefreshListedBodies() {
    // Two shape features of one body made from the same sketch list that body twice; without this
    // step it would be refreshed twice.
    toRefresh_.RemoveDuplicates();
    for (const auto& body : toRefresh_) {
      if (!body || !As<QORIModelEvents>(body.Get())) continue;
      // A solid set has its solid recomputed. Other bodies are told of a change of current,
      // without consulting Decision.
      if (QORZvrSetServices::IsASolidSet(body) == S_OK) {
        QORMuiModifySolid solid(body.Get(), 1);
        Dispatch(body, solid);
      } else {
        QORMuiChangeCurrent change(body.Get());
        Dispatch(body, change);
      }
    }
  }

  QORBaseUnknown* feature_;
  QORBaseUnknown* oldCurrent_;
  QORBaseUnknown* newCurrent_;
  bool bodyOnly_ = false;
  int optionsFlag_ = 0;
  int decision_ = -1;
  QORListValQORBaseUnknown_var toRefresh_;
};

void TellCommandAvailability(QORBaseUnknown* feature) {
  // Without a callback manager for the feature, nothing is sent.
  if (QORCallbackManager* manager = GetDefaultCallbackManager(feature))
    manager->DispatchCallbacks(QORMuiNotifier::CommandAvailability(), feature, nullptr);
}

}  // namespace

HRESULT QORMechFeatNotifier::IChangeCurrent(QORBaseUnknown* oldCurrent, QORBaseUnknown* newCurrent) {
  // Both pointers are reduced to identities first, so that two interfaces of one object compare
  // equal and the move is recognised as no change.
  oldCurrent = IdentityOf(oldCurrent);
  newCurrent = IdentityOf(newCurrent);
  if (oldCurrent == newCurrent) return S_OK;
  for (QORBaseUnknown* current : {oldCurrent, newCurrent}) {
    // A move from or to no current is valid: the absent side is skipped and the other is still
    // redrawn.
    if (!current || current->IsNull()) continue;
    RedrawNodeOf(current);
    QORZVModifyTreeRepresentation tree(current);
    DispatchOn(current, tree);
  }
  // Body notifications are held back in deletions-only mode, but the tree updates above and the
  // command callback below still take place.
  if (!DeletionsOnly()) CurrentChange(Feature(), oldCurrent, newCurrent).Run();
  TellCommandAvailability(Feature());
  return S_OK;
}
