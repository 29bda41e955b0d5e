// The linear bodies of the visualization services: what a linear body shows up to its current feature,
// which feature stands for the current one, the children of the current body, and the inputs a feature
// hides.

#include <memory>

#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIInputDescriptionPro.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Visualization/QORIDimGraphicalAnnotation.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORIZviVisualization.h"
#include "Kivaform/MF0STARTUP/QOREZvrServicesForVisu.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrTokenPerfoManager.h"

namespace {

// Works out what a linear body shows up to its current feature. GetVisibleChildrenInLinearBody
// obtains the children, then LinearWalk resolves the current feature through
// CheckCurrentInLinearBody, may swap the children through SelectCurrentBodyChildren, and visits
// them in order. A listed feature removes the inputs that FindInputsToRemoveFromVisualization
// reports, so later features take the place of those they build on. Child order therefore matters:
// an input has to come before the feature that hides it. Helpers that relist a body overwrite the
// traversal mode, view and root held by the shared services object.
int PositionIn(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& object) {
  for (int position = 1; position <= list.Size(); ++position)
    if (list[position] == object) return position;
  return 0;
}

/// The visible list of a walk: appended, removed and found without a scan.
class VisibleTokens {
 public:
  void Add(const QORBaseUnknown_var& object) {
    double token = 0;
    // Locate fails for an object not held yet, so adding the same object twice keeps one entry.
    if (FAILED(tokens_.Locate(object.Get(), token))) tokens_.Append(object.Get(), token);
  }
  void Remove(const QORBaseUnknown_var& object) {
    double token = 0;
    // The status is dropped because an input that was never listed is an ordinary case for the
    // walk.
    if (object) tokens_.Remove(object.Get(), token);
  }
  bool Holds(const QORBaseUnknown_var& object) {
    double token = 0;
    return object && SUCCEEDED(tokens_.Locate(object.Get(), token));
  }
  QORListValQORBaseUnknown_var List() {
    QORListValQORBaseUnknown_var list;
    tokens_.RestoreList(list);
    return list;
  }

 private:
  QORZvrTokenPerfoManager tokens_;
};

/// The options of one listing of a linear body, read from the build-representation mode.
struct LinearOptions {
  // When false, the walk has no current feature and treats all children as at or before it.
  // FindCurrent is then not called, so select has no effect either.
  bool checkCurrent = false;
  bool select = false;
  // Decides about a current feature that does not lie under the body: 1 accepts it with the
  // children unchanged, 0 makes the listing fail.
  int selectFlag = 0;
  // Lets children after the current feature into the result, unless they replace something already
  // shown.
  bool keepAfter = false;
  bool ownLists = false;
  bool directOnly = false;
  bool skipInError = false;
  bool bag = false;
};

LinearOptions LinearOptionsOf(QORZvrBuildRepMode mode, const QORBaseUnknown_var& body) {
  const auto has = [mode](QOREZvrServicesForVisu::BuildRep bit) { return (mode & bit) != 0; };
  LinearOptions options;
  // The direct-only bit implies the check, so a caller need not set both.
  options.checkCurrent =
      has(QOREZvrServicesForVisu::CheckCurrent) || has(QOREZvrServicesForVisu::CheckCurrentDirectOnly);
  // For a solid set this bit changes nothing. For another body it turns select on with flag 1,
  // even when SelectAlways is set too; SelectAlways alone gives flag 0.
  const bool selectWhenNotSolid = has(QOREZvrServicesForVisu::SelectWhenNotSolidBody) && !IsSolidSet(body);
  options.select = has(QOREZvrServicesForVisu::SelectAlways) || selectWhenNotSolid;
  options.selectFlag = selectWhenNotSolid ? 1 : 0;
  options.keepAfter = has(QOREZvrServicesForVisu::KeepAfterCurrent);
  options.ownLists = has(QOREZvrServicesForVisu::OwnLists);
  options.directOnly = has(QOREZvrServicesForVisu::CheckCurrentDirectOnly);
  options.skipInError = has(QOREZvrServicesForVisu::SkipInError);
  options.bag = has(QOREZvrServicesForVisu::BagForAggregatedOGS);
  return options;
}

/// Empties what the caller's out lists held before a listing.
void ResetLinearLists(std::unique_ptr<QORListValQORBaseUnknown_var>& visible,
                      std::unique_ptr<QORListValQORBaseUnknown_var>* solids,
                      std::unique_ptr<QORListValQORBaseUnknown_var>* all, QORListValQORBaseUnknown_var* annotations,
                      QORListValQORBaseUnknown_var* sketches) {
  visible.reset();
  if (solids) solids->reset();
  if (all) all->reset();
  if (annotations) annotations->RemoveAll();
  if (sketches) sketches->RemoveAll();
}

bool IsInError(const QORBaseUnknown_var& object) {
  const auto error = As<QORIUpdateError>(object);
  return error && error->TestExistingUpdateError();
}

/// What a visualization delegation answers, its status aside.
bool AnswersOwnBagRep(const QORBaseUnknown_var& object) {
  const auto delegation = As<QORIZviVisualizationDelegation>(object);
  unsigned char flag = 0;
  if (delegation) delegation->HaveMyOwnBagRep(flag);
  return flag != 0;
}

/// One walk of a linear body's children: what is visible up to the current feature, what stays shown after
/// it, and the inputs that the listed features hide.
class LinearWalk {
 public:
  LinearWalk(QOREZvrServicesForVisu& services, const LinearOptions& options,
             std::unique_ptr<QORListValQORBaseUnknown_var>* solids, QORListValQORBaseUnknown_var* annotations,
             QORListValQORBaseUnknown_var* sketches)
      : services_(services), options_(options), solids_(solids), annotations_(annotations), sketches_(sketches) {}

  /// The feature that stands for the current one; the select option may replace the children by those of
  /// the body that holds it.
  HRESULT FindCurrent(const QORBaseUnknown_var& body, const QORBaseUnknown_var& current,
                      QORListValQORBaseUnknown_var& children, const QORUnicodeString& view) {
    QORBaseUnknown_var found;
    // The current feature is resolved against the children as first listed, so this has to run
    // before the selection below, which may replace that list.
    if (FAILED(services_.CheckCurrentInLinearBody(current, found, body, &children, view))) return E_FAIL;
    if (options_.select) {
      unsigned char can = 0;
      if (FAILED(services_.SelectCurrentBodyChildren(body, current, &children, options_.selectFlag, view, can)) || !can)
        return E_FAIL;
    }
    current_ = found;
    return S_OK;
  }

  void Visit(const QORBaseUnknown_var& child) {
    if (!child) return;
    // Read before currentMet_ changes, so the current feature itself still counts as at or before.
    // With children A, B, C and current B, the values are true, true, false. If the current
    // feature is not among the children, the value stays true to the end.
    const bool atOrBefore = !options_.checkCurrent || !currentMet_;
    if (options_.checkCurrent && child == current_) currentMet_ = true;

    if (!As<QORISpecObject>(child)) {
      // Objects that are not specifications hide no inputs, so they need only the position test.
      if (atOrBefore) visible_.Add(child);
      return;
    }
    // Tested after currentMet_ is updated, so a current feature in error is left out but still
    // ends the range.
    if (options_.skipInError && IsInError(child)) return;
    if (IsSolidSet(child)) {
      // Solid sets kept from after the current feature go into the visible list, not into late_,
      // and no inputs are removed for them.
      if (atOrBefore || options_.keepAfter) visible_.Add(child);
      return;
    }
    if (IsListedSetChild(child)) VisitListedSetChild(child, atOrBefore);
  }

  /// The visible objects in token order, then, with keep-after, those shown after the current feature.
  void GiveVisible(std::unique_ptr<QORListValQORBaseUnknown_var>& visible) {
    QORListValQORBaseUnknown_var shown = visible_.List();
    // The pointer stays null when nothing is visible, so callers have to test it before reading
    // the list.
    if (!shown.IsEmpty()) visible = std::make_unique<QORListValQORBaseUnknown_var>(std::move(shown));
    if (options_.keepAfter && !late_.IsEmpty()) {
      if (!visible) visible = std::make_unique<QORListValQORBaseUnknown_var>();
      visible->Append(late_);
    }
  }

 private:
  /// Plain features are listed; an aggregated ordered geometrical set only when such sets are shown as bags,
  /// and any other set when its delegation says it has a representation of its own.
  bool IsListedSetChild(const QORBaseUnknown_var& child) const {
    if (QOREZvrServicesForVisu::IsPlainFeature(child)) return true;
    if (QOREZvrServicesForVisu::IsOrderedGeometricalSet(child)) return options_.bag;
    return AnswersOwnBagRep(child);
  }

  /// A child listed with the sets: its own lists, what it hides, and whether it stays shown after the current
  /// feature.
  void VisitListedSetChild(const QORBaseUnknown_var& child, bool atOrBefore) {
    if (TakesOwnList(child, atOrBefore)) return;
    // The child is added before its inputs are looked up, because that lookup may name the child
    // itself, which must then be removable.
    if (atOrBefore)
      visible_.Add(child);
    else if (!options_.keepAfter)
      return;
    const bool shownAfter = StaysShownAfterCurrent(child, atOrBefore);
    // After the current feature, only children that are not solids and have 3D behaviour go on to
    // the input handling.
    if (!atOrBefore && !shownAfter) return;
    HideInputsOf(child, atOrBefore, shownAfter);
  }

  /// Sketches and annotations that go to the caller's own lists, and annotations shown as they come; true
  /// when the child needs nothing more.
  bool TakesOwnList(const QORBaseUnknown_var& child, bool atOrBefore) {
    const bool isAnnotation = static_cast<bool>(As<QORIDimGraphicalAnnotation>(child));
    // A sketch at or before the current feature is both handed to the caller and kept visible; a
    // later one falls through to the ordinary handling.
    if (options_.ownLists && atOrBefore && As<QORISketch>(child)) {
      if (sketches_) sketches_->Append(child);
      visible_.Add(child);
      return true;
    }
    // Annotations ignore the current feature in both modes: with own lists they go to the caller
    // and not into the visible list, otherwise straight into the visible list.
    if (options_.ownLists && isAnnotation) {
      if (annotations_) annotations_->Append(child);
      return true;
    }
    if (!options_.ownLists && isAnnotation) {
      visible_.Add(child);
      return true;
    }
    return false;
  }

  /// Whether a child that is not a solid lies after the current feature; a solid at or before it is
  /// collected into the solids list instead.
  bool StaysShownAfterCurrent(const QORBaseUnknown_var& child, bool atOrBefore) {
    // Without a solids list and without keep-after the answer could change nothing, so the child
    // is not examined.
    if (!(solids_ || options_.keepAfter) || !As<QORIMf3DBehavior>(child)) return false;
    if (!QOREZvrServicesForVisu::IsSolid(child)) return !atOrBefore;
    if (atOrBefore && solids_) {
      // The list is created with the first solid, so a null pointer tells the caller that none was
      // found.
      if (!*solids_) *solids_ = std::make_unique<QORListValQORBaseUnknown_var>();
      (*solids_)->Append(child);
    }
    return false;
  }

  void HideInputsOf(const QORBaseUnknown_var& child, bool atOrBefore, bool shownAfter) {
    QORListValQORBaseUnknown_var inputs;
    if (FAILED(services_.FindInputsToRemoveFromVisualization(child, inputs, options_.directOnly ? 1 : 0))) {
      // When the inputs cannot be determined, the child is still shown and nothing is hidden on
      // its behalf.
      if (shownAfter) late_.Append(child);
      return;
    }
    if (atOrBefore) {
      // If B modifies A, the visible list goes from A to A, B and then to B alone. A deactivated
      // solid in direct-only mode is reported as its own input and so removes itself.
      for (const QORBaseUnknown_var& input : inputs) visible_.Remove(input);
      return;
    }
    if (ReplacesShownInput(child, inputs) || !shownAfter) return;
    // Among late features the newest wins: if C is in late_ and D hides C, late_ ends up holding D
    // alone.
    for (const QORBaseUnknown_var& input : inputs) late_.RemoveValue(input);
    late_.Append(child);
  }

  /// After the current feature, a child that hides a visible input, or one that an earlier such child hid,
  /// takes that input's place among the replaced features.
  bool ReplacesShownInput(const QORBaseUnknown_var& child, const QORListValQORBaseUnknown_var& inputs) {
    for (const QORBaseUnknown_var& input : inputs) {
      // With A visible, a later B that hides A is recorded here and not shown, so A stays. A later
      // C that hides B then takes B's entry and is not shown either. The first matching input
      // decides; the others are not looked at.
      if (visible_.Holds(input) || PositionIn(replaced_, input)) {
        replaced_.RemoveValue(input);
        replaced_.Append(child);
        return true;
      }
    }
    return false;
  }

  QOREZvrServicesForVisu& services_;
  const LinearOptions options_;
  std::unique_ptr<QORListValQORBaseUnknown_var>* solids_;
  QORListValQORBaseUnknown_var* annotations_;
  QORListValQORBaseUnknown_var* sketches_;
  QORBaseUnknown_var current_;
  bool currentMet_ = false;
  VisibleTokens visible_;
  // Features after the current one that replace nothing visible; GiveVisible appends them last.
  QORListValQORBaseUnknown_var late_;
  QORListValQORBaseUnknown_var replaced_;
};

}  // namespace

HRESULT QOREZvrServicesForVisu::GetVisibleChildrenInLinearBody(
    const QORBaseUnknown_var& body, std::unique_ptr<QORListValQORBaseUnknown_var>& visible,
    const QORUnicodeString& view, std::unique_ptr<QORListValQORBaseUnknown_var>* solids,
    std::unique_ptr<QORListValQORBaseUnknown_var>* all, QORListValQORBaseUnknown_var* annotations,
    QORListValQORBaseUnknown_var* sketches, const QORBaseUnknown_var& current) {
  // Done before the first check, so the caller's lists are empty on every failure that follows.
  ResetLinearLists(visible, solids, all, annotations, sketches);
  if (!body) return E_FAIL;
  const LinearOptions options = LinearOptionsOf(buildRepMode_, body);

  QORListValQORBaseUnknown_var children;
  view_ = view;
  const HRESULT listed =
      options.directOnly ? GetDirectChildren(body, children, 1) : GetVisibleChildren(body, children, view, 0);
  if (FAILED(listed)) return E_FAIL;
  // An empty body is a success with null lists, and the current feature is not looked up.
  if (children.IsEmpty()) return S_OK;

  LinearWalk walk(*this, options, solids, annotations, sketches);
  // The caller's current feature takes precedence over the part's. If neither exists,
  // CheckCurrentInLinearBody rejects the null and the listing fails.
  if (options.checkCurrent && FAILED(walk.FindCurrent(body, current ? current : CurrentOfPart(body), children, view)))
    return E_FAIL;
  for (const QORBaseUnknown_var& child : children) walk.Visit(child);
  walk.GiveVisible(visible);
  // Copied after FindCurrent, so this holds the replaced children when the select option swapped
  // them.
  if (all) *all = std::make_unique<QORListValQORBaseUnknown_var>(children);
  return S_OK;
}

/// The part's current feature, through the body's container.
QORBaseUnknown_var QOREZvrServicesForVisu::CurrentOfPart(const QORBaseUnknown_var& body) const {
  const auto feature = As<QORISpecObject>(body);
  const auto container = feature ? As<QORIPrtContainer>(feature->GetFeatContainer()) : QORIPrtContainer_var();
  const auto part = container ? As<QORIPrtPart>(container->GetPart()) : QORIPrtPart_var();
  return part ? QORBaseUnknown_var(part->GetCurrentFeature()) : QORBaseUnknown_var();
}

// Finds the object under which another appears on screen, which may be higher than its father in
// the specification tree. It fails when there is no father left, and father is then null.
HRESULT QOREZvrServicesForVisu::VisualFather(const QORBaseUnknown_var& object, QORBaseUnknown_var& father,
                                             const QORUnicodeString& view) {
  father = nullptr;
  if (!object) return E_INVALIDARG;
  QORBaseUnknown_var shown = object;
  // A solid set consumed by a boolean operation is represented by that operation, so the climb
  // starts from the operation.
  if (IsSolidSet(object))
    if (const auto tool = As<QORIMechanicalTool>(object))
      if (const QORBaseUnknown_var operation(tool->GetBooleanOperation()); As<QORIPrtBooleanOperation>(operation))
        shown = operation;
  const QORBaseUnknown_var above = FatherOf(shown);
  if (!above) return E_FAIL;
  if (const auto visuChildren = As<QORIVisuChildren>(above)) {
    QORListValQORBaseUnknown_var before, after;
    // An object shown beside its father's representation appears at the father's own level, so the
    // search goes on from there. If O lies in P and shows S beside itself, the visual father of S
    // is P, not O.
    if (SUCCEEDED(visuChildren->GetChildrenToVisualizeBeforeAndAfterMyRep(view, before, after)) &&
        (PositionIn(before, shown) || PositionIn(after, shown)))
      return VisualFather(above, father, view);
  }
  father = above;
  return S_OK;
}

// Climbs by visual fathers until it meets the container or the part. The ancestor is the last
// object below that point, and callers compare father with their body to learn whether the feature
// really lies in it.
HRESULT QOREZvrServicesForVisu::AncestorUnder(const QORBaseUnknown_var& container, const QORBaseUnknown_var& feature,
                                              QORBaseUnknown_var& ancestor, QORBaseUnknown_var& father,
                                              const QORUnicodeString& view) {
  ancestor = nullptr;
  father = nullptr;
  if (!container || !feature) return E_INVALIDARG;
  ancestor = feature;
  if (FAILED(VisualFather(feature, father, view))) {
    // A feature without a visual father is its own ancestor, and the null father tells the caller
    // so.
    father = nullptr;
    return S_OK;
  }
  // Stopping at the part ends the climb for features outside the container, with S_OK and the part
  // as father.
  while (!(father == container) && !As<QORIPrtPart>(father)) {
    QORBaseUnknown_var above;
    if (FAILED(VisualFather(father, above, view))) return E_FAIL;
    ancestor = father;
    father = above;
  }
  return S_OK;
}

/// A body is nested when a boolean operation consumes it or the part does not show it directly.
bool QOREZvrServicesForVisu::IsNested(const QORBaseUnknown_var& body, const QORUnicodeString& view) {
  if (IsSolidSet(body) && QORZVServicesForVisu::IsAnOperatedTool(body) == 1) return true;
  QORBaseUnknown_var father;
  // The status can be ignored, because a failure leaves father null and a null father means
  // nested.
  VisualFather(body, father, view);
  return !father || std::string_view(father->IsA()) != "MechanicalPart";
}

// Chooses the object in the visible list that marks the end of the walk. The checks run from the
// simplest case to the costliest, and nested bodies differ because their listing leaves out many
// features.
HRESULT QOREZvrServicesForVisu::CheckCurrentInLinearBody(const QORBaseUnknown_var& current,
                                                         QORBaseUnknown_var& visibleCurrent,
                                                         const QORBaseUnknown_var& body,
                                                         QORListValQORBaseUnknown_var* visible,
                                                         const QORUnicodeString& view) {
  visibleCurrent = nullptr;
  if (!current || !body) return E_INVALIDARG;
  if (!visible) {
    visibleCurrent = current;
    return S_OK;
  }
  if (current == body) {
    // When the body itself is current, its last visible child ends the walk, so all children are
    // included; lists are indexed from 1.
    visibleCurrent = visible->IsEmpty() ? body : (*visible)[visible->Size()];
    return S_OK;
  }
  const bool nested = IsNested(body, view);
  // Positions start at 1, and 0 means that the current feature is not listed.
  const int position = PositionIn(*visible, current);
  // With sets shown as bags, the current feature stands for itself, whether it is listed or not.
  if (Has(BagForAggregatedOGS)) {
    visibleCurrent = current;
    return S_OK;
  }
  if (position == 0) {
    bool done = false;
    const HRESULT found = CurrentAmongAncestors(current, visibleCurrent, body, *visible, position, nested, view, done);
    // Without a final answer the ancestor either is listed in a body that is not nested or could
    // not be found, and the rules below decide.
    if (done) return found;
  }
  if (!nested && !IsPlainFeature(current)) {
    // A set or a body stands for itself through the last of its own children.
    QORListValQORBaseUnknown_var own;
    // This relisting overwrites the traversal mode and root, but the list being resolved was built
    // earlier and is not affected.
    if (SUCCEEDED(GetVisuChildrenForRootLinearBody(current, own, view, 1, 1)))
      for (int index = own.Size(); index >= 1; --index)
        if (own[index] && (!IsSolidSet(own[index]) || !IsSurfaceSet(own[index]))) {
          visibleCurrent = own[index];
          return S_OK;
        }
    // The search goes backwards past surface sets: from position 3 it tries 2, then 1. With
    // position 0 the loop does not run, the result stays null and the method fails.
    if ((!IsSolidSet(current) && !IsOrderedGeometricalSet(current)) || position == 0) {
      for (int index = position - 1; index >= 1; --index)
        if ((*visible)[index] && (IsSolidSet((*visible)[index]) || !IsSurfaceSet((*visible)[index]))) {
          visibleCurrent = (*visible)[index];
          break;
        }
    } else {
      visibleCurrent = current;
    }
    return visibleCurrent ? S_OK : E_FAIL;
  }
  visibleCurrent = current;
  if (const auto visuChildren = As<QORIVisuChildren>(current)) {
    // What the current feature shows after its representation belongs to it, so the walk must run
    // to the last of these: with X and Y shown after it, Y ends the walk.
    QORListValQORBaseUnknown_var before, after;
    if (SUCCEEDED(visuChildren->GetChildrenToVisualizeBeforeAndAfterMyRep(view, before, after)) && !after.IsEmpty())
      visibleCurrent = after[after.Size()];
  }
  return S_OK;
}

/// A current feature that is not visible itself: its ancestor under the body, or the visible feature
/// before it in a nested body. `done` tells that the answer is final.
HRESULT QOREZvrServicesForVisu::CurrentAmongAncestors(const QORBaseUnknown_var& current, QORBaseUnknown_var& out,
                                                      const QORBaseUnknown_var& body,
                                                      QORListValQORBaseUnknown_var& visible, int position, bool nested,
                                                      const QORUnicodeString& view, bool& done) {
  (void)position;
  done = false;
  QORBaseUnknown_var ancestor, father;
  // A failed climb is not an error here; done stays false and the caller goes on with its other
  // rules.
  if (FAILED(AncestorUnder(body, current, ancestor, father, view))) return S_OK;
  if (PositionIn(visible, ancestor)) {
    // Outside a nested body the caller still has to refine the answer, while in a nested one the
    // listed ancestor is the end of the walk.
    if (!nested) return S_OK;
    out = ancestor;
    done = true;
    return S_OK;
  }
  done = true;
  if (!nested) {
    out = current;
    return S_OK;
  }
  // The listing of a nested body omits features that are not solids, so the body is listed again
  // as a root one to recover where the current feature lies among them.
  QORListValQORBaseUnknown_var listed;
  const int at =
      SUCCEEDED(GetVisuChildrenForRootLinearBody(body, listed, view, 1, 1)) ? PositionIn(listed, current) : 0;
  if (at == 0) {
    out = current;
    return S_OK;
  }
  // If the full list is A, B, C with C current and only A visible, B is passed over and A is
  // returned.
  for (int index = at - 1; index >= 1; --index)
    if (listed[index] && PositionIn(visible, listed[index])) {
      out = listed[index];
      return S_OK;
    }
  return E_FAIL;
}

// Decides whether the current feature allows this body to be shown, and replaces the children when
// it lies in a set or body further down. Callers have to test canBeVisualized, since S_OK also
// covers a refusal.
HRESULT QOREZvrServicesForVisu::SelectCurrentBodyChildren(const QORBaseUnknown_var& body,
                                                          const QORBaseUnknown_var& current,
                                                          QORListValQORBaseUnknown_var* children, int flag,
                                                          const QORUnicodeString& view,
                                                          unsigned char& canBeVisualized) {
  canBeVisualized = 0;
  if (!children || !current) return E_INVALIDARG;
  if (current == body) {
    canBeVisualized = 1;
    return S_OK;
  }
  // A solid body also counts as showing everything when the current object is one of its fathers
  // below the part or the part itself.
  if (IsSolidSet(body))
    for (QORBaseUnknown_var father = FatherOf(body); father; father = FatherOf(father)) {
      if (father == current) {
        canBeVisualized = 1;
        return S_OK;
      }
      if (std::string_view(father->IsA()) == "MechanicalPart") break;
    }
  QORBaseUnknown_var ancestor, father;
  if (FAILED(AncestorUnder(body, current, ancestor, father, view))) return S_OK;
  if (!(father == body)) {
    // The climb did not end at the body, so the current feature lies elsewhere and the caller's
    // flag decides; the children stay as they are.
    canBeVisualized = flag ? 1 : 0;
    return S_OK;
  }
  QORBaseUnknown_var candidate;
  // A current set or body supplies its own contents, whereas a multi-selection is handled like a
  // plain feature.
  if (!current->IsAKindOf("WFSMultiSel") && !IsPlainFeature(current)) candidate = current;
  if (!candidate) {
    // A feature directly under the body keeps the children already listed; a deeper one switches
    // to the contents of its visual father.
    if (current == ancestor)
      canBeVisualized = 1;
    else
      VisualFather(current, candidate, view);
  }
  if (!canBeVisualized && candidate) {
    // The list is emptied before the new listing is tried, so if that fails, the children are gone
    // and canBeVisualized stays 0.
    children->RemoveAll();
    if (IsSolidSet(candidate)) children->Append(candidate);
    QORListValQORBaseUnknown_var below;
    // The last argument starts below the top level, so the flags already record whether the
    // candidate is a solid set when its first children are classified.
    if (SUCCEEDED(GetVisuChildrenForRootLinearBody(candidate, below, view, 1, 0))) {
      children->Append(below);
      canBeVisualized = 1;
    }
  }
  return S_OK;
}

// Collects the objects that disappear from view once this one is shown: features it modifies and
// operands it absorbs. With mode 1, a deactivated solid is reported as its own input.
HRESULT QOREZvrServicesForVisu::FindInputsToRemoveFromVisualization(const QORBaseUnknown_var& object,
                                                                    QORListValQORBaseUnknown_var& inputs, int mode) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::FindInputsToRemoveFromVisualization"};
  inputs.RemoveAll();
  if (!object) return trail.Fail(100);
  const HRESULT inside = QORZvlSetServices::IsInsideOrderedRoot(object);
  if (FAILED(inside)) return trail.Fail(200);
  const auto behavior = As<QORIMf3DBehavior>(object);
  // Only the plain "no" hides nothing: an object its behaviour cannot read answers another failure.
  if (inside == S_FALSE && (!behavior || behavior->IsASolid() == E_FAIL)) return S_OK;
  const bool inactive = IsInactive(object);
  // Checked before the input description, so it also applies to solids that have none.
  if (inactive && mode == 1 && IsSolid(object)) {
    inputs.Append(object);
    return S_OK;
  }
  const auto description = As<QORIInputDescription>(object);
  if (!description) return S_OK;
  // A deactivated feature hides at most its main input, and only if it is a modification; its
  // modified features and absorbed operands are not consulted.
  if (inactive) {
    QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
    QORBaseUnknown_var main;
    if (SUCCEEDED(description->GetFeatureType(type)) && type == QORIInputDescription::FeatureType_Modification &&
        SUCCEEDED(description->GetMainInput(main)) && main)
      inputs.Append(main);
    return S_OK;
  }
  bool describedElsewhere = false;
  if (const auto pro = As<QORIInputDescriptionPro>(object)) {
    QORBaseUnknown_var carrier;
    const HRESULT answer = pro->GetInputDescriptionObject(carrier);
    // E_NOTIMPL only means that no other object carries the description, so the feature's own one
    // is used.
    if (FAILED(answer) && answer != E_NOTIMPL) return trail.Fail(400);
    describedElsewhere = static_cast<bool>(carrier);
  }
  if (!describedElsewhere) {
    QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
    if (FAILED(description->GetFeatureType(type))) return trail.Fail(500);
    // For creations and the type Other, the list of modified features is not requested, so only
    // absorption can add inputs.
    if (type != QORIInputDescription::FeatureType_Creation && type != QORIInputDescription::FeatureType_Other) {
      QORListValQORBaseUnknown_var modified;
      if (FAILED(description->GetListOfModifiedFeatures(modified))) return trail.Fail(600);
      for (const QORBaseUnknown_var& feature : modified) {
        if (!feature) return trail.Fail(700);
        inputs.Append(feature);
      }
    }
  }
  if (FAILED(ComputeFeatureToRemoveVisuAbsorption(object, inputs))) return trail.Fail(800);
  return S_OK;
}

// Adds absorbed masters to the inputs already collected, so the caller has to empty the list
// first.
HRESULT QOREZvrServicesForVisu::ComputeFeatureToRemoveVisuAbsorption(const QORBaseUnknown_var& object,
                                                                     QORListValQORBaseUnknown_var& inputs) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::ComputeFeatureToRemoveVisuAbsorption"};
  if (!object) return trail.Fail(100);
  std::unique_ptr<QORListValQORBaseUnknown_var> absorbed;
  if (FAILED(GetVisuAbsorption(object, absorbed))) return trail.Fail(200);
  if (!absorbed) return S_OK;
  for (const QORBaseUnknown_var& master : *absorbed) {
    if (!master) return trail.Fail(400);
    unsigned char flag = 0;
    if (const auto delegation = As<QORIZviVisualizationDelegation>(master))
      if (FAILED(delegation->HaveMyOwnBagRep(flag))) return trail.Fail(500);
    // A master with a bag representation of its own stays visible. The position test avoids a
    // second entry when the master was already reported as a modified feature.
    if (flag != 1 && !PositionIn(inputs, master)) inputs.Append(master);
  }
  return S_OK;
}

// Finds the master features of the operands that a boolean operation consumes. For other objects
// it succeeds with a null list, which means nothing is absorbed.
HRESULT QOREZvrServicesForVisu::GetVisuAbsorption(const QORBaseUnknown_var& object,
                                                  std::unique_ptr<QORListValQORBaseUnknown_var>& absorbed) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::GetVisuAbsorption"};
  if (!object) return trail.Fail(100);
  absorbed.reset();
  const auto boolean = As<QORIPrtBooleanOperation>(object);
  if (!boolean) return S_OK;
  QORListValQORBaseUnknown_var masters;
  // The first operand is optional: without it the list holds the second operand's master alone,
  // otherwise the first one's master comes first.
  if (const QORISpecObject_var first = boolean->GetFirstOperand()) {
    const QORISpecObject_var master = QORMfBRepServices::GetMasterFeature(first);
    if (!master) return trail.Fail(300);
    masters.Append(QORBaseUnknown_var(master));
  }
  const QORISpecObject_var second = boolean->GetSecondOperand();
  // Without a second operand nothing is absorbed, and the master recorded for the first is dropped
  // with the local list.
  if (!second) return S_OK;
  const QORISpecObject_var master = QORMfBRepServices::GetMasterFeature(second);
  if (!master) return trail.Fail(400);
  masters.Append(QORBaseUnknown_var(master));
  absorbed = std::make_unique<QORListValQORBaseUnknown_var>(std::move(masters));
  return S_OK;
}
