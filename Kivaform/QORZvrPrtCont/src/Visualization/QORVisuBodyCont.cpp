// The visu-body container of a part document: the bodies collected from the part's exported, in-work and
// visible children, their tags and iterators, its modified state and project flags.

#include "Kivaform/QORZvrPrtCont/QORVisuBodyCont.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORListMembership.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrPrtCont/QORVisuBodyIterator.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

// Sorts the kernel tags of a part's bodies into lists by where the part's representation tree
// holds them, and answers them as tag arrays or iterators. Refresh empties the lists, walks the
// exported tree to fill Direct, InSolidBody and InOtherGeometry, and in mode 1 also fills
// InWorkFeature and InWorkContext from the part's current feature. GetTags and GetIterator read
// the lists as they stand and start no refresh themselves, so a caller who needs the present state
// of the part calls Refresh first.
QOR_REGISTER(QORVisuBodyCont)
    .Kind(2)
    .Extends("QORSeeBodyCont")
    .Component("Kivaform")
    .Answers<QORIVisuBodyContainer, QORIProjectFlag, QORIStream>();

namespace {

/// The export level that builds every level below the part.
constexpr int kExportEveryLevel = 2;
/// The build mode of the visible children of an ordered set: the plain visible children.
constexpr QORZvrBuildRepMode kVisibleChildrenMode = 1;

/// The kernel tag of what the feature shows in the view: its result's body, when it is shown.
bool ResultTagInView(const QORBaseUnknown_var& feature, const QORUnicodeString& view, std::uint32_t& tag) {
  if (!feature) return false;
  // A show status other than 0 counts as hidden. A feature that does not answer QORIMechanicalVisu
  // has no status to test and goes on.
  if (const auto visu = As<QORIMechanicalVisu>(feature.Get()); visu && visu->GetShowStatus() != 0) return false;
  const auto viewResult = As<QORIMfViewResult>(feature.Get());
  const QORISpecObject_var result = viewResult ? viewResult->GetResultInView(view) : QORISpecObject_var();
  const auto element = result ? As<QORIGeometricalElement>(result.Get()) : QORIGeometricalElement_var();
  const QORBody_var body = element ? element->GetBodyResult() : QORBody_var();
  if (!body) return false;
  // Written only on success, so the caller may read tag only after a true result.
  tag = body->GetTag();
  return true;
}

}  // namespace

// Filling the lists

HRESULT QORVisuBodyCont::Refresh(int mode) {
  // The lists are emptied before the part is looked for: without a part the container ends up
  // empty, unmodified and still answers S_OK. In modes other than 1 the in-work lists stay empty
  // for the same reason.
  for (QORRawCollQORULONG32& list : lists_) list.RemoveAll();
  if (const QORISpecObject_var part = FindPart()) {
    CollectExportedBodies(part);
    if (mode == 1) CollectInWorkState(part);
  }
  modified_ = 0;
  return S_OK;
}

// Goes from this container to its document, then to the document's part container and its part. A
// missing link gives an empty handle, and so does a part object that does not answer QORIPrtPart.
QORISpecObject_var QORVisuBodyCont::FindPart() {
  const auto linkable = As<QORILinkableObject>(this);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto prt = document ? As<QORIPrtContainer>(document->Container("QORPrtCont")) : QORIPrtContainer_var();
  const QORISpecObject_var part = prt ? prt->GetPart() : QORISpecObject_var();
  return part && As<QORIPrtPart>(part.Get()) ? part : QORISpecObject_var();
}

void QORVisuBodyCont::CollectExportedBodies(const QORISpecObject_var& part) {
  const auto exported = As<QORIZviExportVisu>(part.Get());
  if (!exported || FAILED(exported->PrepareExport(kExportEveryLevel))) return;
  // The tree is walked between PrepareExport and EndExport, and root holds the representation for
  // as long as Walk uses the plain pointer.
  if (const QORRep_var root = exported->GetRootRep()) Walk(root.Get());
  exported->EndExport();
}

QORVisuBodyCont::WalkMode QORVisuBodyCont::ModeBelow(const QORRep& rep, WalkMode mode) {
  // The mode is settled once, at the first node on the way down that qualifies, and everything
  // below inherits it. A solid body nested under other geometry therefore still counts as
  // InOtherGeometry.
  if (mode != WalkMode::Root) return mode;
  const auto visu = As<QORI3DGeoVisu>(rep.GetIdentificator());
  QORBaseUnknown* implementation = visu ? visu->GetImpl(1) : nullptr;
  const QORMetaClass* type = implementation ? implementation->GetMetaObject() : nullptr;
  // The name is compared exactly, so an implementation whose class merely derives from this one
  // leaves the mode as it is.
  if (!type || std::strcmp(type->GetName(), "QORMuiGeomVisuAbstract") != 0) return mode;
  return As<QORIShapeFeatureBody>(rep.GetIdentificator()) ? WalkMode::InSolidBody : WalkMode::InOtherGeometry;
}

void QORVisuBodyCont::Walk(const QORRep* root) {
  // Depth first, children in order, without recursion: a representation tree may be deep.
  struct Pending {
    const QORRep* rep;
    WalkMode mode;
  };
  std::vector<Pending> pending{{root, WalkMode::Root}};
  while (!pending.empty()) {
    const Pending item = pending.back();
    pending.pop_back();
    // A hidden representation takes its whole subtree out, since its children are not pushed.
    if (!item.rep || item.rep->IsHidden()) continue;
    QORBaseUnknown* model = item.rep->GetIdentificator();
    if (auto* geometry = model ? dynamic_cast<QORGeometry*>(model->Identity()) : nullptr) {
      // Geometry met before any node has settled the mode goes to Direct.
      const List list = item.mode == WalkMode::InSolidBody       ? InSolidBody
                        : item.mode == WalkMode::InOtherGeometry ? InOtherGeometry
                                                                 : Direct;
      // Nothing here looks for duplicates: a body reached along two paths is recorded twice. The
      // walk does not go below a geometry.
      lists_[list].Append(geometry->GetTag());
      continue;
    }
    const WalkMode below = model ? ModeBelow(*item.rep, item.mode) : item.mode;
    const auto& children = item.rep->GetChildren();
    // Pushed from last to first because the stack gives back the latest entry first. Children A,
    // B, C are pushed as C, B, A, so A and all that lies below it are done before B is taken.
    for (int position = children.Size(); position >= 1; --position)
      pending.push_back({children[position].Get(), below});
  }
}

// Fills the in-work lists only when the current feature lies inside a root set and is not that
// set's last child. In every other case it returns with the lists as Refresh emptied them.
void QORVisuBodyCont::CollectInWorkState(const QORISpecObject_var& part) {
  const auto asPart = As<QORIPrtPart>(part.Get());
  QORISpecObject_var feature = asPart ? asPart->GetCurrentFeature() : QORISpecObject_var();
  if (!feature) return;
  QORBaseUnknown_var root;
  QORZvrSetServices::GetRootSet(As<QORBaseUnknown>(feature), root);
  if (!root || root->IsEqual(feature.Get())) return;
  if (const auto descendants = As<QORIDescendants>(root.Get())) {
    const int count = descendants->GetNumberOfChildren();
    // In a set with children A, B, C, a current feature C ends the method here, while B goes on.
    // The test must come before feature is replaced by its last updated solid below.
    if (count > 0 && descendants->GetChildAtPosition(count) == feature) return;
  }
  // The default view stays in force unless the root is a tool whose view manager gives another.
  // The same view then serves the feature, the solid and the visible children.
  QORUnicodeString view = MfDefault3DView;
  const auto rootTool = As<QORIMechanicalTool>(root.Get());
  if (rootTool)
    if (const auto manager = As<QORIMfViewManager>(root.Get())) manager->GetCurrentView(view);
  if (As<QORIMechanicalTool>(feature.Get()))
    feature = QORKivaServices::GetLastUpdatedSolid(feature, QORKivaServices::KeepDeactivatedWithResult);

  lists_[InWorkFeature].RemoveAll();
  std::uint32_t tag = 0;
  if (ResultTagInView(As<QORBaseUnknown>(feature), view, tag)) lists_[InWorkFeature].Append(tag);
  if (rootTool) {
    const QORISpecObject_var solid = QORKivaServices::GetLastUpdatedSolid(As<QORISpecObject>(root.Get()),
                                                                          QORKivaServices::KeepDeactivatedWithResult);
    // tag may still hold the feature's value here, but it is read only after a new success.
    if (ResultTagInView(As<QORBaseUnknown>(solid), view, tag)) lists_[InWorkContext].Append(tag);
  }
  // The ordered set adds to the same context list as the root solid above, hence the AppendOnce in
  // CollectVisibleChildren.
  if (QORZvrSetServices::IsAnOrderedSet(root, 0) == S_OK) CollectVisibleChildren(root, view);
}

void QORVisuBodyCont::CollectVisibleChildren(const QORBaseUnknown_var& set, const QORUnicodeString& view) {
  std::unique_ptr<QORListValQORBaseUnknown_var> children;
  QORZvrToolForVisu::GetVisibleChildrenInLinearBody(set, children, view, kVisibleChildrenMode, nullptr, nullptr,
                                                    nullptr, nullptr, QORBaseUnknown_var());
  if (!children) return;
  for (const QORBaseUnknown_var& child : *children) {
    if (!child) continue;
    if (const auto visu = As<QORIMechanicalVisu>(child.Get()); visu && visu->GetShowStatus() != 0) continue;
    const auto viewResult = As<QORIMfViewResult>(child.Get());
    const QORISpecObject_var result = viewResult ? viewResult->GetResultInView(view) : QORISpecObject_var();
    if (!result) continue;
    // A sketch result is left out of the context in the unfolded view only.
    if (As<QORISketch>(result.Get()) && view == MfUnfoldedView) continue;
    const auto element = As<QORIGeometricalElement>(result.Get());
    if (const QORBody_var body = element ? element->GetBodyResult() : QORBody_var())
      AppendOnce(lists_[InWorkContext], body->GetTag());
  }
}

// Answering the lists

HRESULT QORVisuBodyCont::GetTags(QORRawCollQORULONG32& tags, int mode) {
  // This overload replaces what tags held, while the one for int arrays appends to it.
  tags.RemoveAll();
  for (List list : {Direct, InSolidBody, InOtherGeometry}) tags.Append(lists_[list]);
  // Duplicates are removed only on the mode 1 path that reaches the end, so other modes can return
  // a tag more than once.
  if (mode != 1) return S_OK;
  const QORRawCollQORULONG32& context = lists_[InWorkContext];
  const QORRawCollQORULONG32& feature = lists_[InWorkFeature];
  // Without a context the in-work feature is not looked at, and the plain lists are the answer.
  if (context.Size() == 0) return S_OK;
  if (feature.Size() > 0) {
    const std::uint32_t worked = feature[1];
    // The in-work result stands for the context only where the part shows it: elsewhere it is left out.
    if (!context.Locate(worked)) {
      const int before = tags.Size();
      QORRawCollQORULONG32 kept;
      for (std::uint32_t tag : tags)
        if (tag != worked) kept.Append(tag);
      // With tags 5, 7, 9 and context 3, a worked tag 7 is taken out and the context added, giving
      // 5, 9, 3. A worked tag 8 is not among the tags, so 5, 7, 9 is returned without the context.
      if (kept.Size() == before) return S_OK;
      tags = std::move(kept);
    }
  }
  tags.Append(context);
  tags.RemoveDuplicates();
  return S_OK;
}

HRESULT QORVisuBodyCont::GetTags(QORRawCollint& tags, int mode) {
  QORRawCollQORULONG32 found;
  GetTags(found, mode);
  for (std::uint32_t tag : found) tags.Append(static_cast<int>(tag));
  return S_OK;
}

HRESULT QORVisuBodyCont::GetIterator(std::unique_ptr<QORVisuBodyIteratorBase>& iterator, int mode) {
  QORRawCollQORULONG32 selected;
  // The modes differ from those of GetTags: here 1 to 3 each pick a single list, and the in-work
  // lists cannot be reached.
  switch (mode) {
    case 0:
      for (List list : {Direct, InSolidBody, InOtherGeometry}) selected.Append(lists_[list]);
      break;
    case 1:
      selected = lists_[InSolidBody];
      break;
    case 2:
      selected = lists_[InOtherGeometry];
      break;
    case 3:
      selected = lists_[Direct];
      break;
    default:
      // An unknown mode leaves the caller's iterator untouched.
      return E_FAIL;
  }
  const auto linkable = As<QORILinkableObject>(this);
  // Without a document the iterator is still made and the result is S_OK, but it finds no objects.
  iterator = QORVisuBodyIterator::Make(linkable ? linkable->GetDocument() : QORHandle<QORDocument>(), selected);
  return iterator ? S_OK : E_FAIL;
}

HRESULT QORVisuBodyCont::GetIterator(std::unique_ptr<QORVisuBodyIteratorBase>& iterator) {
  return GetIterator(iterator, 0);
}

HRESULT QORVisuBodyCont::SetModified(const std::uint8_t& modified) {
  // The value is kept as given until the next call or until Refresh sets it back to 0.
  modified_ = modified;
  return S_OK;
}

HRESULT QORVisuBodyCont::GetModified(std::uint8_t& modified) {
  modified = modified_;
  return S_OK;
}

QORListValQORUnicodeString QORVisuBodyCont::GetProjectFlags() {
  // HasFiveBlocks looks for the first of these strings among the document's stored flags to choose
  // the layout that includes the in-work lists, so the spelling must stay the same in both places.
  return {QORUnicodeString(L"SeeBodyCont LumoR10"), QORUnicodeString(L"SeeBodyCont LumoR17")};
}

QORListValQORUnicodeString QORVisuBodyCont::GetAllProjectFlags() { return GetProjectFlags(); }
