// The workbench part: opening and closing it, creating its sketches, shape, dress-up, boolean and datum features, and
// finding them again.

#include "Workbench/Builder/Part.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Part/QORIZviNewPartApplication.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Modeler/UserFeatures/QORUserFeatureInstanceExt.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"
#include "Workbench/Builder/src/PartTie.h"
#include "Workbench/Builder/src/ThrowToCaller.h"
#include "Workbench/Features/WbAxisSystem.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbPlacement.h"
#include "Workbench/Features/WbReferenceServices.h"

namespace Workbench {

namespace {
constexpr const char* kContainer = "QORPrtCont";

/// Refuses a use of the workbench that cannot make what was asked, saying why. The workbench is the
/// tests' and examples' tool: a refusal is a mistake in the calling code, not a state of the part.
[[noreturn]] void Refuse(const char* why) { throw std::invalid_argument(std::string("Workbench: ") + why); }

/// The part's feature container in its document; refused once the part is closed or moved from.
QORIContainer_var PartContainerOf(const QORDocument_var& document) {
  if (!document) Refuse("the part is closed");
  return As<QORIContainer>(document->Container(kContainer));
}

/// Tells the model checks that the load mode of a part's document changed, as the frame does for the
/// documents it holds.
class LoadModeWatch : public QORLoadModeListenerAdapter {
  QOR_CLASS(LoadModeWatch);

 public:
  explicit LoadModeWatch(const QORISpecObject_var& part) : part_(part) {}

  HRESULT ModeChanged(QORDocument*, const QORUnicodeString&, const QORUnicodeString&) override {
    const QORBaseUnknown_var part = part_.Get();
    if (part) QORZvrCheckEngine::RegisterEvent(QORZvrCheckEngine::ChangeLoadMode, part);
    return S_OK;
  }

 private:
  // Weakly: the part's document keeps the part, and the Part holding this watch lets it go on closing.
  QORBaseUnknown_WR part_;
};

/// Whether the feature is in the part: in its container and under it. An undo that takes back the step that
/// made it, or a removal, takes it out of the container, and a redo of that step puts it back; a redo also
/// gives the part back the children it had after the step, which leaves out a set made since the undo. The
/// builder neither uses nor appends into a feature that is out.
bool InThePart(const QORISpecObject_var& feature, const QORISpecObject_var& part) {
  if (!feature || !feature->GetFeatContainer()) return false;
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather())
    if (father == part) return true;
  return false;
}

// A shape feature: one that holds a body of shape features, whatever its behaviour answers.
bool IsShapeFeature(const QORISpecObject_var& feature) { return static_cast<bool>(As<QORIShapeFeatureBody>(feature)); }

/// The features of the container of a type, start-ups left out.
QORListValQORISpecObject_var FeaturesOfType(const QORDocument_var& document, const char* type) {
  QORListValQORISpecObject_var found;
  for (const auto& member : PartContainerOf(document)->ListMembers(QORISpecObject::InterfaceName())) {
    const auto feature = As<QORISpecObject>(member);
    if (feature && !feature->IsStartUp() && feature->IsSubTypeOf(type)) found.Append(feature);
  }
  return found;
}
/// `name` for the feature, or, when another feature of the part has that name still (one of its kind was
/// removed or undone), the name the part's renaming rules propose in its place.
QORUnicodeString FreeName(const QORISpecObject_var& feature, const std::string& name) {
  const QORUnicodeString wanted(name.c_str());
  QORUnicodeString proposed;
  const HRESULT checked = QORZvrRenamingServices::CheckNameProposalForFeature(feature, wanted, proposed);
  return checked == S_FALSE && !proposed.IsEmpty() ? proposed : wanted;
}

}  // namespace

QOR_REGISTER(LoadModeWatch).Base("QORLoadModeListenerAdapter").Answers<QORILoadModeListener>();

Part::Part() try {
  if (FAILED(QORDocumentServices::New("QORPart", document_))) Refuse("no part document");
  const auto factory = As<QORIMechanicalRootFactory>(PartContainerOf(document_));
  if (!factory) Refuse("the part container has no root factory");
  part_ = As<QORISpecObject>(factory->CreatePart(L"Part1", true));
  if (!part_) Refuse("the root factory made no part");
  const auto access = WbFeatureServices::Access(part_);
  body_ = access->GetSpecObject(QORKeySetKivo::GetKeyMechanicalPartMainTool(access));
  if (!body_) Refuse("the part has no main body");
  current_ = body_;
  WatchLoadMode();
  Tie();
} catch (const QORThrown&) {
  ThrowToCaller();
}

Part::Part(QORDocument_var document, QORISpecObject_var part) : document_(std::move(document)), part_(std::move(part)) {
  const auto access = WbFeatureServices::Access(part_);
  body_ = access->GetSpecObject(QORKeySetKivo::GetKeyMechanicalPartMainTool(access));
  if (!body_) Refuse("the part has no main body");
  current_ = body_;
  WatchLoadMode();
  Tie();
}

const QORISpecObject_var& Part::CurrentBody() const { return InThePart(current_, part_) ? current_ : body_; }

void Part::Tie() { tie_ = PartTie::Of(PartContainerOf(document_)); }

void Part::WatchLoadMode() {
  loadModeWatch_ = As<QORILoadModeListener>(QORMake<LoadModeWatch>(part_));
  QORLoadModeEvents::AddListener(document_.Get(), loadModeWatch_.Get());
}

Part Part::Open(const std::string& path) try {
  QORDocument_var document = QORDocumentServices::Open(QORUnicodeString(path.c_str()));
  if (!document) Refuse("the file holds no document");
  // A document that holds no usable part is closed again before the refusal leaves.
  const auto whole = [&document] {
    try {
      const auto parts = FeaturesOfType(document, MfPart);
      if (parts.Size() != 1) Refuse("the document holds no part");
      return Part(document, parts[1]);
    } catch (...) {
      QORDocumentServices::Close(document);
      throw;
    }
  };
  Part opened = whole();
  // As the frame does for every part it opens, so that the checks configured on the opening run.
  QORZvrCheckEngine::RegisterEvent(QORZvrCheckEngine::OpenPart, opened.part_);
  return opened;
} catch (const QORThrown&) {
  ThrowToCaller();
}

Part::Part(Part&& other) noexcept
    : document_(std::move(other.document_)),
      loadModeWatch_(std::move(other.loadModeWatch_)),
      part_(std::move(other.part_)),
      body_(std::move(other.body_)),
      current_(std::move(other.current_)),
      insertAfter_(std::move(other.insertAfter_)),
      references_(std::move(other.references_)),
      tallies_(std::move(other.tallies_)),
      tie_(std::move(other.tie_)) {}

Part& Part::operator=(Part&& other) noexcept {
  if (this == &other) return *this;
  Close();
  document_ = std::move(other.document_);
  loadModeWatch_ = std::move(other.loadModeWatch_);
  part_ = std::move(other.part_);
  body_ = std::move(other.body_);
  current_ = std::move(other.current_);
  insertAfter_ = std::move(other.insertAfter_);
  references_ = std::move(other.references_);
  tallies_ = std::move(other.tallies_);
  tie_ = std::move(other.tie_);
  return *this;
}

Part::~Part() { Close(); }

void Part::Close() {
  // The checks configured on closing look at the part while it is whole. Close runs from the destructor,
  // where an error that a check raises is dropped rather than left to end the process.
  if (part_) {
    try {
      QORZvrCheckEngine::RegisterEvent(QORZvrCheckEngine::ClosePart, part_);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  // The handles of its objects are refused from now on.
  if (tie_) tie_->Close();
  tie_ = {};
  references_ = {};
  insertAfter_ = {};
  current_ = {};
  body_ = {};
  part_ = {};
  if (document_ && loadModeWatch_) QORLoadModeEvents::RemoveListener(document_.Get(), loadModeWatch_.Get());
  loadModeWatch_ = {};
  if (document_) QORDocumentServices::Close(document_);
  document_ = {};
}

void Part::Save(const std::string& path) try {
  QORDocumentServices::SaveAs(document_, QORUnicodeString(path.c_str()));
} catch (const QORThrown&) {
  ThrowToCaller();
}

void Part::Reopen(const std::string& path) try {
  Save(path);
  // The handles held from before stay tied to this part, and find their objects again in the one opened.
  const std::shared_ptr<PartTie> tie = tie_;
  Close();
  *this = Open(path);
  tie->Reopened(tie_->container);
  tie_ = tie;
} catch (const QORThrown&) {
  ThrowToCaller();
}

void Part::Update() try {
  // A reference rests on a body itself only after an update that stopped at a shape in error, and it stays
  // out of date until an update builds it again, and the part with it: a part that is up to date has no
  // reference to follow its body again, and its update visits none of them.
  if (!part_->IsUpToDate(QORBaseUnknown_var())) FollowBodiesAgain();
  try {
    part_->Update(QORBaseUnknown_var());
  } catch (const QORThrown&) {
    ResolveReferencesAgain();
    throw;
  }
} catch (const QORThrown&) {
  ThrowToCaller();
}

namespace {
QORISpecAttribute_var OutputToFollow(const QORISpecObject_var& body);

bool CarriesAnError(const QORISpecObject_var& feature) {
  const auto errors = As<QORIUpdateError>(feature);
  return errors && errors->TestExistingUpdateError() != 0;
}

/// The body whose output the reference's support is linked to, or none.
QORISpecObject_var BodyFollowedBy(const QORISpecObject_var& reference) {
  const auto access = WbFeatureServices::Access(reference);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, MaSupport);
  const QORISpecAttribute_var final = key ? access->GetFinalAttribute(key) : QORISpecAttribute_var();
  const QORISpecObject_var owner = final ? final->GetOwner() : QORISpecObject_var();
  return As<QORIMechanicalTool>(owner) ? owner : QORISpecObject_var();
}

/// Whether the reference, following a body's output, would resolve in the result that a shape in error
/// still holds from its last build: only a relimited reference steps back from it to the last shape that is
/// not in error, and a vertex is functional.
bool WouldResolveInAShapeInError(QORMfBRep& brep) {
  if (brep.GetBRepType() == MfRelimitedBRepType) return false;
  const QORISpecObject_var support = brep.GetSupport();
  const QORISpecObject_var master = support ? QORMfProceduralServices::GetMasterFeature(support, 0) : nullptr;
  return CarriesAnError(master);
}
}  // namespace

QORISpecObject_var Part::FoundReferenceSet() const {
  if (InThePart(references_, part_)) return references_;
  // A part opened from a file, or one whose set left it and came back under another handle, finds it by name.
  for (const auto& set : FeaturesOfType(document_, "WFSTool"))
    if (set->GetName().ConvertToChar() == "References" && InThePart(set, part_)) return set;
  return {};
}

QORListValQORISpecObject_var Part::References() const {
  QORListValQORISpecObject_var references;
  const auto children = As<QORIDescendants>(FoundReferenceSet());
  for (int position = 1; children && position <= children->GetNumberOfChildren(); ++position)
    references.Append(children->GetChildAtPosition(position));
  return references;
}

void Part::ResolveReferencesAgain() {
  for (const QORISpecObject_var& reference : References()) {
    QORMfBRep* brep = WbReferenceServices::BRepOf(reference);
    if (!brep || reference->IsUpToDate(QORBaseUnknown_var())) continue;
    // The update stopped at the feature the kernel refused, before the references that rest on the body's
    // result: each kept what it was on a result it no longer resolves in, since its support is in error and
    // it resolves in the last shape that is not. Each resolves there once more, to carry the error of what
    // it lost or give that result's cells. It stays out of date, so the next update builds it again.
    // A vertex would resolve in the result the refused shape kept from before the edit, where the block it
    // lay on may be no more: until the next update it rests on the body itself, which resolves it in the
    // body's last shape not in error, as faces and edges are.
    if (const QORISpecObject_var body = BodyFollowedBy(reference); body && WouldResolveInAShapeInError(*brep))
      if (As<QORIMechanicalTool>(body)->GetLastUpdatedSolid()) brep->SetInputSupport(body);
    try {
      brep->Build();
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  SetAsideInputsOfShapesPassedOver();
}

namespace {
/// What a shape takes in as its profile, and that profile's own profile in turn: a pad's sketch, an
/// extrusion's surface and the sketch the surface is swept from. For a user feature that gives out the shape it
/// is made of, that shape's.
std::vector<QORISpecObject_var> ProfilesOf(const QORISpecObject_var& shape) {
  std::vector<QORISpecObject_var> profiles;
  QORISpecObject_var feature = shape;
  if (!WbFeatureServices::GetObject(feature, kProfile)) feature = WbFeatureServices::GetObject(shape, MaResultOUT);
  while (feature && (feature = WbFeatureServices::GetObject(feature, kProfile)) &&
         std::find(profiles.begin(), profiles.end(), feature) == profiles.end())
    profiles.push_back(feature);
  return profiles;
}

/// The shapes of the body from the first in error to the body's last updated solid, when that solid comes
/// after it, and the profiles they take in: the solid then holds the result of its last build, from before
/// the edit, and none of these gives what it rests on. The shape in error comes first. Empty when the last
/// updated solid comes before the shape in error, or when no shape is in error.
std::vector<QORISpecObject_var> ShapesPassedOver(const QORISpecObject_var& body, QORISpecObject_var& held) {
  const auto tool = As<QORIMechanicalTool>(body);
  held = tool ? QORKivaServices::GetLastUpdatedSolid(body, QORKivaServices::KeepDeactivatedWithResult) : nullptr;
  std::vector<QORISpecObject_var> passed;
  if (!held) return passed;
  for (auto shape = As<QORIShapeFeatureBody>(tool->GetFirstShapeFeature()); shape; shape = shape->GetNextShape()) {
    const auto feature = As<QORISpecObject>(shape);
    if (passed.empty() && !CarriesAnError(feature)) continue;
    passed.push_back(feature);
    for (const QORISpecObject_var& profile : ProfilesOf(feature)) passed.push_back(profile);
    if (feature == held) return passed;
  }
  return {};
}

/// Whether one of these holds the feature, through its fathers.
bool HeldByOneOf(const std::vector<QORISpecObject_var>& holders, const QORISpecObject_var& feature) {
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather())
    if (std::find(holders.begin(), holders.end(), father) != holders.end()) return true;
  return false;
}
}  // namespace

void Part::SetAsideInputsOfShapesPassedOver() {
  QORISpecObject_var held;
  const std::vector<QORISpecObject_var> passed = ShapesPassedOver(body_, held);
  if (passed.empty()) return;
  // The shape in error and those after it, and their profiles, took their references in from the results
  // the update rebuilt before it, or from those the later shapes kept, or stepped back to them; the part holds
  // none of these. Each carries an error that says so until the update that builds its shape again resolves
  // it.
  const QORUnicodeString why =
      QORUnicodeString("The update stopped at ") + passed.front()->GetName() + QORUnicodeString(": the part holds ") +
      held->GetName() + QORUnicodeString(" as its last build left it, and what this reference takes in is not in it.");
  for (const QORISpecObject_var& reference : FeaturesOfType(document_, MfBrep)) {
    if (!WbReferenceServices::BRepOf(reference) || !HeldByOneOf(passed, reference)) continue;
    // One that carries its own error already keeps it: it says more of that reference.
    const auto errors = As<QORIUpdateError>(reference);
    if (!errors || CarriesAnError(reference)) continue;
    auto error = QORMake<QORMfErrBRepUpdate>();
    error->SetDiagnostic(why);
    errors->SetUpdateError(error.Get());
  }
}

void Part::FollowBodiesAgain() {
  for (const QORISpecObject_var& reference : References()) {
    QORMfBRep* brep = WbReferenceServices::BRepOf(reference);
    const QORISpecObject_var body = brep ? brep->GetSupport() : QORISpecObject_var();
    if (As<QORIMechanicalTool>(body)) FollowBody(reference, OutputToFollow(body));
  }
}

QORISpecObject_var Part::Make(const char* startUp, const char* prefix) {
  const QORIContainer_var container = PartContainerOf(document_);
  const QORISpecObject_var found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
  if (!found) Refuse(startUp);
  const int number = CountOf(startUp) + 1;
  const std::string name = std::string(prefix) + "." + std::to_string(number);
  const QORISpecObject_var made = found->Instanciate(QORUnicodeString(name.c_str()), container, 0);
  if (!made) Refuse(startUp);
  // The count gives a name still taken once a feature of the type was removed.
  const QORUnicodeString free = FreeName(made, name);
  if (free != QORUnicodeString(name.c_str())) made->SetName(free);
  return made;
}

QORISpecObject_var Part::MakeSketch() {
  const QORISpecObject_var sketch = Make(kSketchType, "Sketch");
  // The axis system is a component of the sketch: made on first request, it would put the sketch and
  // everything built from it out of date, and saving asks for it.
  WbAxisSystem::Of(sketch);
  return sketch;
}

int Part::CountOf(const char* type) {
  const auto container = dynamic_cast<QORFeatCont*>(PartContainerOf(document_).Get());
  if (!container || container->GetLoadState() == 0) return FeaturesOfType(document_, type).Size();
  const auto& features = container->Features();
  const auto counts = [type](const QORSpecObject_var& member) {
    const auto feature = As<QORISpecObject>(member);
    return feature && !feature->IsStartUp() && feature->IsSubTypeOf(type);
  };
  Tally& tally = tallies_[type];
  // Numbers are never given twice: the features made since the tally lie past its last number, and the
  // container lost some only when it holds fewer than the tally's plus those.
  std::size_t made = 0;
  int counted = 0;
  for (auto later = features.upper_bound(tally.lastNumber); later != features.end(); ++later, ++made)
    if (counts(later->second)) ++counted;
  if (tally.size + made == features.size()) {
    tally.count += counted;
  } else {
    tally.count = 0;
    for (const auto& [number, feature] : features)
      if (counts(feature)) ++tally.count;
  }
  tally.lastNumber = container->LastNumber();
  tally.size = features.size();
  return tally.count;
}

namespace {
/// Links the shape's input to what the shape before it gives out: its out plug, whatever its name (a user
/// feature's is no ResultOUT), or that shape itself when it has none; no shape before it unsets the input.
void TakeIn(const QORISpecObject_var& shape, const QORISpecObject_var& previous) {
  QORListValQORISpecAttribute_var out;
  if (const auto plugs = As<QORIShapeInOutPlugs>(previous)) plugs->GetOutPlugs(out);
  if (out.IsEmpty())
    As<QORIShapeFeatureBody>(shape)->SetBodyIN(previous);
  else
    As<QORIShapeFeatureBody>(shape)->SetBodyIN(out[1]);
}
}  // namespace

void Part::Place(const QORISpecObject_var& feature) {
  const QORISpecObject_var& body = CurrentBody();
  const auto children = As<QORIDescendants>(body);
  // A feature to insert after that has left the part leaves the next features to go at the end of the body.
  if (!InThePart(insertAfter_, part_)) insertAfter_ = {};
  const QORISpecObject_var after =
      insertAfter_ ? insertAfter_ : children->GetChildAtPosition(children->GetNumberOfChildren());
  if (after)
    As<QORIMechanicalFeature>(feature)->InsertAfter(As<QORIMechanicalFeature>(after));
  else
    children->Append(feature);
  if (insertAfter_) insertAfter_ = feature;
  if (!IsShapeFeature(feature)) return;
  // The chain of shapes runs through the body in order: the new shape takes in the result of the shape
  // before it, and the shape after it takes in the new one's.
  const int position = children->GetPosition(feature);
  QORISpecObject_var previous, next;
  for (int before = position - 1; before >= 1 && !previous; --before)
    if (IsShapeFeature(children->GetChildAtPosition(before))) previous = children->GetChildAtPosition(before);
  for (int later = position + 1; later <= children->GetNumberOfChildren() && !next; ++later)
    if (IsShapeFeature(children->GetChildAtPosition(later))) next = children->GetChildAtPosition(later);
  TakeIn(feature, previous);
  if (next) TakeIn(next, feature);
  // The body gives out the result of its last active shape: what rests on the body's output follows it. A
  // shape inserted before shapes that are all inactive is that one.
  GiveOutLastShape(body);
}

/// A component that a feature holds for itself is not shown on its own: its feature stands for it.
static void HideInside(const QORISpecObject_var& component) {
  component->AddAttribute("_Hidden", QORAttr::Boolean, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(component);
  access->SetBoolean(access->GetAttrKey("_Hidden"), 1);
}

void Part::InsertAfter(const Feature& feature) { insertAfter_ = feature.Spec(); }

Sketch Part::NewSketch(int referencePlane) try {
  const QORISpecObject_var sketch = MakeSketch();
  const auto access = WbFeatureServices::Access(sketch);
  const auto partAccess = WbFeatureServices::Access(part_);
  const QORISpecAttrKey_var planes = QORKeySetKivo::GetKeyMechanicalPart_ReferencePlanes(partAccess);
  if (referencePlane < 1 || referencePlane > partAccess->GetListSize(planes)) Refuse("no such reference plane");
  access->SetSpecObject(access->GetAttrKey(kSupport), partAccess->GetSpecObject(planes, referencePlane).Get());
  WbPlacement::OfReferencePlane(referencePlane).Write(access);
  Place(sketch);
  return Sketch(sketch);
} catch (const QORThrown&) {
  ThrowToCaller();
}

Sketch Part::NewSketch(const Profile& profile, int referencePlane) try {
  Sketch sketch = NewSketch(referencePlane);
  sketch.Add(profile);
  return sketch;
} catch (const QORThrown&) {
  ThrowToCaller();
}

Sketch Part::NewSketch(const Element& face, const Profile& profile) try {
  if (!face || face.dimension != 2) Refuse("a sketch lies on a face");
  const QORISpecObject_var sketch = MakeSketch();
  const auto access = WbFeatureServices::Access(sketch);
  // The sketch holds the reference to its face, as a hole holds its own: whatever uses the face's feature
  // finds the sketch under it. It is held before the sketch is placed, while the sketch is outside the body.
  const QORISpecObject_var support = NewReference(face, face.feature);
  HideInside(support);
  access->SetSpecObject(access->GetAttrKey(kFaceReference), support.Get());
  access->SetSpecObject(access->GetAttrKey(kSupport), support.Get());
  support->Update(QORBaseUnknown_var());
  Place(sketch);
  Sketch made(sketch);
  made.Add(profile);
  return made;
} catch (const QORThrown&) {
  ThrowToCaller();
}

QORISpecObject_var Part::NewShape(const char* type, const char* prefix) {
  const QORISpecObject_var feature = Make(type, prefix);
  const auto access = WbFeatureServices::Access(feature);
  const QORISpecObject_var solid = Make(MfSolidGeom, "Solid");
  HideInside(solid);
  access->SetSpecObject(access->GetAttrKey(kSolid), solid.Get());
  access->SetSpecObject(QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(access), solid.Get());
  return feature;
}

Feature Part::Form(const char* type, const char* prefix, const Sketch& sketch, const char* dimension, double value) {
  const QORISpecObject_var feature = NewShape(type, prefix);
  const auto access = WbFeatureServices::Access(feature);
  access->SetSpecObject(access->GetAttrKey(kProfile), sketch.Spec().Get());
  access->SetDouble(access->GetAttrKey(dimension), value);
  Place(feature);
  return Feature(feature);
}

Feature Part::Pad(const Sketch& sketch, double length) try {
  return Form(kPadType, "Pad", sketch, kLength, length);
} catch (const QORThrown&) {
  ThrowToCaller();
}
Feature Part::Pad(const char* startUp, const Sketch& sketch, double length) try {
  return Form(startUp, "Pad", sketch, kLength, length);
} catch (const QORThrown&) {
  ThrowToCaller();
}
Feature Part::Pocket(const Sketch& sketch, double depth) try {
  return Form(kPocketType, "Pocket", sketch, kLength, depth);
} catch (const QORThrown&) {
  ThrowToCaller();
}
Feature Part::Revolution(const Sketch& sketch, double degrees) try {
  return Form(kRevolutionType, "Shaft", sketch, kAngle, degrees);
} catch (const QORThrown&) {
  ThrowToCaller();
}
Feature Part::Revolution(const Sketch& sketch, double degrees, const QORMathLine& axis) try {
  Feature revolution = Revolution(sketch, degrees);
  const auto access = WbFeatureServices::Access(revolution.Spec());
  const QORMathPoint origin = axis.GetOrigin();
  const QORMathDirection direction = axis.GetDirection();
  access->SetListOfDoubles(access->GetAttrKey(kAxis),
                           QORRawColldouble{origin.GetX(), origin.GetY(), origin.GetZ(), direction.GetX(),
                                            direction.GetY(), direction.GetZ()});
  return revolution;
} catch (const QORThrown&) {
  ThrowToCaller();
}

Workbench::Reference Part::MakeReference(const Element& element, const QORISpecObject_var& context) try {
  const QORISpecObject_var reference = NewReference(element, context);
  // References lie beside the bodies, outside them, in a geometrical set of their own: each follows the
  // result of the body it refers to.
  if (FAILED(As<QORIDescendants>(ReferenceSet())->Append(reference))) Refuse("the references' set refuses it");
  reference->Update(QORBaseUnknown_var());
  return Workbench::Reference(reference);
} catch (const QORThrown&) {
  ThrowToCaller();
}

QORISpecObject_var Part::ReferenceSet() {
  if (const QORISpecObject_var found = FoundReferenceSet()) return references_ = found;
  const QORIContainer_var container = PartContainerOf(document_);
  const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), "Open_body", "WFSTool", container);
  if (!startUp) Refuse("no start-up of geometrical sets");
  references_ = startUp->Instanciate(QORUnicodeString("References"), container, 0);
  if (!references_ || FAILED(As<QORIDescendants>(part_)->Append(references_)))
    Refuse("the part refuses the references' set");
  return references_;
}

namespace {
/// The output of the body a reference rests on. A body that holds no shape gives out nothing, and a
/// reference resting on it would never resolve.
QORISpecAttribute_var OutputToFollow(const QORISpecObject_var& body) {
  const QORISpecAttribute_var output = body->GetAttribute(MaResultOUT);
  if (!output || !output->IsValuated()) Refuse("the body gives out no result to follow");
  return output;
}
}  // namespace

QORISpecObject_var Part::NewReference(const Element& picked, const QORISpecObject_var& given) {
  if (!picked) Refuse("no element to refer to");
  // An element picked before the part was reopened is picked again in it, on its feature found again.
  const Element element = picked.Current();
  const QORISpecObject_var context = given == picked.feature ? element.feature : given;
  const QORISpecAttribute_var output = As<QORIMechanicalTool>(context) ? OutputToFollow(context) : nullptr;
  QORBrpScope* scope = WbFeatureServices::ScopeOf(element.feature);
  if (!scope) Refuse("the element's feature has no result");
  // The element as the library's B-rep access sees it; its label is the selector text that resolves it
  // again in any later scope. Faces and edges are named as relimited by their neighbours, vertices by the
  // cells they lie on.
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
  if (!factory) Refuse("the part's naming data has no B-rep access factory");
  const QORIBRepAccess_var access =
      factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(element.cell.Get())), scope, MfSelectInitNew);
  if (!access) Refuse("the element has no B-rep access");
  const QORMfBRepType brepType = element.dimension == 0 ? MfFunctionalBRepType : MfRelimitedBRepType;
  const QORUnicodeString label = access->GetExtendedLabel(element.feature, brepType);
  if (label.IsEmpty()) Refuse("the element has no label");
  const QORISpecObject_var reference = NewBRep(element.dimension, label, element.feature);
  if (!reference) Refuse("the part's B-rep factory made no reference");
  const int number = CountOf(MfBrep);
  reference->SetName(FreeName(reference, "Reference." + std::to_string(number)));
  if (output) FollowBody(reference, output);
  return reference;
}

QORISpecObject_var Part::NewBRep(short dimension, const QORUnicodeString& label, const QORISpecObject_var& feature) {
  const QORIContainer_var container = PartContainerOf(document_);
  const auto factory = As<QORIMfBRepFactory>(container);
  if (!factory) Refuse("the part container has no B-rep factory");
  // A reference whose element is gone carries its update error, and the part's update goes on.
  std::uint32_t mode = 0;
  QORMfBRepUtils::SetBuildErrorFeaturizeMode(MfWithoutBuildErrorType, mode);
  const QORBaseUnknown_var support = feature;
  if (dimension == 2 || dimension == 1) {
    QORIMfBRepFeature_var made;
    if (dimension == 2)
      factory->CreateMfRsurFromLabel(made, label, support, container, mode);
    else
      factory->CreateMfRedgeFromLabel(made, label, support, container, mode);
    return As<QORISpecObject>(made);
  }
  QORIMfFvertex_var made;
  factory->CreateMfFvertexFromLabel(made, label, support, container, mode);
  return As<QORISpecObject>(made);
}

void Part::FollowBody(const QORISpecObject_var& reference, const QORISpecAttribute_var& output) {
  // The body's output holds its last shape's result: a reference that rests on it resolves in the body's
  // current result, whatever shapes come after or before the one it was picked on.
  QORMfBRep* brep = WbReferenceServices::BRepOf(reference);
  if (!brep) Refuse("the body gives out no result to follow");
  brep->SetInputSupport(output);
  reference->MarkForRebuild();
}

Workbench::Reference Part::FindReference(const std::string& name) const try {
  for (const auto& reference : FeaturesOfType(document_, MfBrep))
    if (reference->GetName().ConvertToChar() == name) return Workbench::Reference(reference);
  return {};
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::DressUp(const char* type, const char* prefix, std::initializer_list<Element> edges, double size) {
  const QORISpecObject_var feature = NewShape(type, prefix);
  const auto access = WbFeatureServices::Access(feature);
  access->SetDouble(access->GetAttrKey(kSize), size);
  for (const Element& edge : edges) {
    if (edge.dimension != 1) Refuse("a fillet or a chamfer takes edges");
    const QORISpecObject_var reference = NewReference(edge, edge.feature);
    HideInside(reference);
    access->SetSpecObject(access->GetAttrKey(kEdges), reference.Get(), 0);
  }
  Place(feature);
  return Feature(feature);
}

Feature Part::Fillet(std::initializer_list<Element> edges, double radius) try {
  return DressUp(kFilletType, "EdgeFillet", edges, radius);
} catch (const QORThrown&) {
  ThrowToCaller();
}
Feature Part::Chamfer(std::initializer_list<Element> edges, double distance) try {
  return DressUp(kChamferType, "Chamfer", edges, distance);
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::Hole(const Element& face, double x, double y, double diameter, double depth) try {
  if (!face || face.dimension != 2) Refuse("a hole is drilled into a face");
  const QORISpecObject_var hole = NewShape(kHoleType, "Hole");
  const auto access = WbFeatureServices::Access(hole);
  const QORISpecObject_var support = NewReference(face, face.feature);
  HideInside(support);
  access->SetSpecObject(access->GetAttrKey(kSupport), support.Get());
  access->SetListOfDoubles(access->GetAttrKey(kPosition), QORRawColldouble{x, y});
  access->SetDouble(access->GetAttrKey(kSize), diameter);
  access->SetDouble(access->GetAttrKey(kLength), depth);
  Place(hole);
  return Feature(hole);
} catch (const QORThrown&) {
  ThrowToCaller();
}

namespace {
QORRawColldouble Coordinates(std::initializer_list<QORMathTriple> triples) {
  QORRawColldouble values;
  for (const QORMathTriple& triple : triples) {
    values.Append(triple.GetX());
    values.Append(triple.GetY());
    values.Append(triple.GetZ());
  }
  return values;
}
}  // namespace

Feature Part::Datum(const char* type, const char* prefix, const QORRawColldouble& coordinates) {
  const QORISpecObject_var datum = Make(type, prefix);
  const auto access = WbFeatureServices::Access(datum);
  access->SetListOfDoubles(access->GetAttrKey(kCoordinates), coordinates);
  Place(datum);
  return Feature(datum);
}

Feature Part::Point(const QORMathPoint& point) try {
  return Datum(kPointType, "Point", Coordinates({point}));
} catch (const QORThrown&) {
  ThrowToCaller();
}
Feature Part::Line(const QORMathPoint& start, const QORMathPoint& end) try {
  return Datum(kLineType, "Line", Coordinates({start, end}));
} catch (const QORThrown&) {
  ThrowToCaller();
}
Feature Part::Plane(const QORMathPoint& origin, const QORMathDirection& normal) try {
  return Datum(kPlaneType, "Plane", Coordinates({origin, normal.Vector()}));
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::ExtrudedSurface(const Sketch& sketch, double length) try {
  const QORISpecObject_var surface = Make(kSurfaceType, "Extrude");
  const auto access = WbFeatureServices::Access(surface);
  access->SetSpecObject(access->GetAttrKey(kProfile), sketch.Spec().Get());
  access->SetDouble(access->GetAttrKey(kLength), length);
  Place(surface);
  return Feature(surface);
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::Translate(const Feature& surface, const QORMathVector& vector) try {
  const QORISpecObject_var translation = Make(kTranslateType, "Translate");
  const auto access = WbFeatureServices::Access(translation);
  access->SetSpecObject(access->GetAttrKey(kInput), surface.Spec().Get());
  access->SetListOfDoubles(access->GetAttrKey(kCoordinates), Coordinates({vector}));
  Place(translation);
  return Feature(translation);
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::Extrusion(const Feature& surface, const Feature& direction, double length) try {
  const QORISpecObject_var extrusion = NewShape(kExtrusionType, "Extrusion");
  const auto access = WbFeatureServices::Access(extrusion);
  access->SetSpecObject(access->GetAttrKey(kProfile), surface.Spec().Get());
  access->SetSpecObject(access->GetAttrKey(kDirection), direction.Spec().Get());
  access->SetDouble(access->GetAttrKey(kLength), length);
  Place(extrusion);
  return Feature(extrusion);
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::ExtrusionUserFeature(const Feature& surface, const Feature& direction, double length) try {
  const QORISpecObject_var instance = Make(MfUserFeatureInstance, "UserFeature");
  const QORISpecObject_var extrusion = NewShape(kExtrusionType, "Extrusion");
  const auto member = WbFeatureServices::Access(extrusion);
  member->SetSpecObject(member->GetAttrKey(kProfile), surface.Spec().Get());
  member->SetSpecObject(member->GetAttrKey(kDirection), direction.Spec().Get());
  member->SetDouble(member->GetAttrKey(kLength), length);
  const auto access = WbFeatureServices::Access(instance);
  access->SetSpecObject(access->GetAttrKey(MaUdfMembers), extrusion.Get(), 0);
  if (FAILED(QORUserFeatureInstanceExt::TakeInput(instance, QORUnicodeString(L"Surface"), surface.Spec())) ||
      FAILED(QORUserFeatureInstanceExt::TakeInput(instance, QORUnicodeString(L"Direction"), direction.Spec())))
    Refuse("the user feature takes no input");
  access->SetSpecObject(access->GetAttrKey(MaResultOUT), extrusion.Get());
  access->SetInteger(access->GetAttrKey("UdfShapeFeature"), 0);
  Place(instance);
  return Feature(instance);
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::PadUserFeature(const Sketch& sketch, double length) try {
  const QORISpecObject_var instance = Make(MfUserFeatureInstance, "UserFeature");
  const QORISpecObject_var specification = Make(MfUserFeature, "UserFeatureSpec");
  const QORISpecObject_var pad = NewShape(kPadType, "Pad");
  const auto member = WbFeatureServices::Access(pad);
  member->SetSpecObject(member->GetAttrKey(kProfile), sketch.Spec().Get());
  member->SetDouble(member->GetAttrKey(kLength), length);
  // A specification of its own declares no members: the one made for the instance holds them as an
  // instance does.
  specification->AddAttribute(MaUdfMembers, QORAttr::List, QORAttr::Component, QORAttr::Neutral);
  const auto holder = WbFeatureServices::Access(specification);
  holder->SetSpecObject(holder->GetAttrKey(MaUdfMembers), pad.Get(), 0);
  const auto access = WbFeatureServices::Access(instance);
  access->SetSpecObject(access->GetAttrKey(MaUdfSpecLink), specification.Get());
  access->SetInteger(access->GetAttrKey(MaUdfType), MaUdfTypeResult);
  if (FAILED(QORUserFeatureInstanceExt::TakeInput(instance, QORUnicodeString(L"Profile"), sketch.Spec())))
    Refuse("the user feature takes no input");
  access->SetSpecObject(access->GetAttrKey(MaResultOUT), pad.Get());
  access->SetInteger(access->GetAttrKey(MaUdfShapeFeature), 1);
  // The out plug designates the pad's solid itself, as a shape feature's does, so that a deactivation can
  // park it and an activation put it back.
  access->SetSpecObject(access->GetAttrKey(MaUdfShapeOut), WbFeatureServices::GetObject(pad, MaResultOUT).Get());
  Place(instance);
  return Feature(instance);
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::OtherApplicationFeature(const char* type, const QORISpecObject_var& father) try {
  const QORISpecObject_var feature = Make(type, type);
  As<QORIDescendants>(father ? father : CurrentBody())->Append(feature);
  return Feature(feature);
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::NewGeometricalSet() try {
  const QORISpecObject_var set = As<QORIMechanicalRootFactory>(PartContainerOf(document_))
                                     ->CreateGeometricalSetAfterDestination(L"", CurrentBody());
  if (!set) Refuse("the root factory made no geometrical set");
  current_ = set;
  insertAfter_ = {};
  return Feature(set);
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::NewBody() try {
  const QORISpecObject_var body =
      As<QORIMechanicalRootFactory>(PartContainerOf(document_))->CreateToolAfterDestination(L"", CurrentBody());
  if (!body) Refuse("the root factory made no body");
  current_ = body;
  insertAfter_ = {};
  return Feature(body);
} catch (const QORThrown&) {
  ThrowToCaller();
}

void Part::WorkIn(const Feature& body) try {
  if (!body || !body.Spec()->IsSubTypeOf("MechanicalSet")) Refuse("features go into a body or a geometrical set");
  if (!InThePart(body.Spec(), part_)) Refuse("the body or set is out of the part");
  current_ = body.Spec();
  insertAfter_ = {};
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::Boolean(const Feature& body, Operation operation) try {
  if (!As<QORIMechanicalTool>(body.Spec()) || body.Spec() == CurrentBody()) Refuse("a boolean takes another body");
  const QORISpecObject_var feature = NewShape(kBooleanType, "Boolean");
  const auto access = WbFeatureServices::Access(feature);
  // The operation takes the body's result, as the body gives it out.
  const QORISpecAttribute_var result = body.Spec()->GetAttribute(MaResultOUT);
  if (result)
    access->SetLinkedAttribute(access->GetAttrKey(kOperand), result.Get());
  else
    access->SetSpecObject(access->GetAttrKey(kOperand), body.Spec().Get());
  access->SetInteger(access->GetAttrKey(kOperation), static_cast<std::int64_t>(operation));
  Place(feature);
  return Feature(feature);
} catch (const QORThrown&) {
  ThrowToCaller();
}

namespace {
/// The last shape of the body's chain that is active: the chain, not the list, says what the body makes.
QORISpecObject_var LastActiveShape(const QORISpecObject_var& body) {
  const auto children = As<QORIDescendants>(body);
  QORIShapeFeatureBody_var last;
  for (int position = children->GetNumberOfChildren(); position >= 1 && !last; --position) {
    const QORISpecObject_var child = children->GetChildAtPosition(position);
    if (IsShapeFeature(child)) last = As<QORIShapeFeatureBody>(child);
  }
  for (int steps = 0; last && last->GetNextShape() && steps < children->GetNumberOfChildren(); ++steps)
    last = last->GetNextShape();
  for (int steps = 0; last && !Feature(As<QORISpecObject>(last)).IsActive() && steps < children->GetNumberOfChildren();
       ++steps)
    last = last->GetPreviousShape();
  return As<QORISpecObject>(last);
}
}  // namespace

Feature Part::LastShape() const try { return Feature(LastActiveShape(body_)); } catch (const QORThrown&) {
  ThrowToCaller();
}

void Part::GiveOutLastShape(const QORISpecObject_var& body) {
  const auto access = WbFeatureServices::Access(body);
  const QORISpecAttrKey_var output = AttributeKeyOf(access, MaResultOUT);
  const QORISpecObject_var last = LastActiveShape(body);
  const QORISpecObject_var result = last ? As<QORIShapeFeatureBody>(last)->GetResultOUT() : QORISpecObject_var();
  if (output && result) access->SetSpecObject(output, result.Get());
}

namespace {
/// What each shape feature of the body holds rests on the shape it takes in now: left on the old one after a
/// move, a fillet's edge would wait for the shape that now takes in the fillet.
void RestOnInputs(const QORISpecObject_var& body) {
  const auto children = As<QORIDescendants>(body);
  for (int position = 1; position <= children->GetNumberOfChildren(); ++position) {
    const QORISpecObject_var child = children->GetChildAtPosition(position);
    if (!IsShapeFeature(child)) continue;
    const QORISpecObject_var input = WbFeatureServices::PreviousShape(child);
    const auto access = WbFeatureServices::Access(child);
    const QORISpecAttrKey_var edges = access->GetAttrKey(kEdges);
    for (int edge = 1; edges && edge <= access->GetListSize(edges); ++edge)
      WbReferenceServices::RestOn(access->GetSpecObject(edges, edge), input);
    if (child->IsSubTypeOf(kHoleType))
      WbReferenceServices::RestOn(access->GetSpecObject(access->GetAttrKey(kSupport)), input);
  }
}

/// A shape feature of the body and a feature of the same body that the face of its sketch lies on: what
/// the feature is built on, which must come before it.
struct BuiltOn {
  QORISpecObject_var feature, support;
  bool operator==(const BuiltOn& other) const {
    return feature->Identity() == other.feature->Identity() && support->Identity() == other.support->Identity();
  }
};

/// Each feature of the body that lies before what its sketch lies on, with that feature. The sketch is the
/// feature's own, as an application holds it under the feature; where it stands in the body is no matter.
std::vector<BuiltOn> BuiltOnLater(const QORISpecObject_var& body) {
  std::vector<BuiltOn> broken;
  const auto children = As<QORIDescendants>(body);
  for (int position = 1; position <= children->GetNumberOfChildren(); ++position) {
    const QORISpecObject_var child = children->GetChildAtPosition(position);
    if (!IsShapeFeature(child)) continue;
    const QORISpecObject_var sketch = WbFeatureServices::GetObject(child, kProfile);
    const auto face = As<QORIMfBRep>(sketch ? WbFeatureServices::GetObject(sketch, kFaceReference) : nullptr);
    const QORISpecObject_var support =
        face && face->GetSupport() ? QORKivaServices::GetVisibleFeature(face->GetSupport()) : QORISpecObject_var();
    if (support && children->GetPosition(support) > position) broken.push_back({child, support});
  }
  return broken;
}

/// The rule that a move broke, in the words of the ordering rules: a feature that lies before what it is
/// built on, which held before the move; empty when none.
std::string NewlyBuiltOnLater(const std::vector<BuiltOn>& before, const std::vector<BuiltOn>& after) {
  std::string text;
  for (const BuiltOn& pair : after) {
    if (std::find(before.begin(), before.end(), pair) != before.end()) continue;
    const QORUnicodeString names[] = {pair.feature->GetName(), pair.support->GetName()};
    text += "\n" + std::string(QORMsgCatalog::BuildMessage("QORZvrModelCheck", "FeatureBeforeOneParent", names, 2,
                                                           QORUnicodeString())
                                   .ConvertToChar());
  }
  return text.empty() ? text : "the move breaks the ordering rules:" + text;
}
}  // namespace

void Part::Reorder(const Feature& feature, const Feature& after) try {
  const auto view = As<QORIPrtProceduralView>(feature.Spec());
  if (!view || !IsShapeFeature(after.Spec())) Refuse("a shape feature moves after another shape feature");
  const QORISpecObject_var body = feature.Spec()->GetFather();
  const auto children = As<QORIDescendants>(body);
  const int position = children ? children->GetPosition(feature.Spec()) : 0;
  const QORISpecObject_var formerPlace = position > 1 ? children->GetChildAtPosition(position - 1) : body;
  const std::vector<BuiltOn> before = body ? BuiltOnLater(body) : std::vector<BuiltOn>();
  view->Reorder(after.Spec());
  if (!body) return;
  RestOnInputs(body);
  // A feature moved before what it is built on (the feature whose face carries its sketch), or a feature
  // moved after one that is built on it, would have the next update go round in a cycle: the move is taken
  // back, with the ordering rule's message.
  if (const std::string broken = NewlyBuiltOnLater(before, BuiltOnLater(body)); !broken.empty()) {
    view->Reorder(formerPlace);
    RestOnInputs(body);
    GiveOutLastShape(body);
    Refuse(broken.c_str());
  }
  GiveOutLastShape(body);
} catch (const QORThrown&) {
  ThrowToCaller();
}

void Part::Deactivate(const Feature& feature) try {
  Feature(feature).Deactivate();
  if (feature.Spec()->GetFather()) GiveOutLastShape(feature.Spec()->GetFather());
} catch (const QORThrown&) {
  ThrowToCaller();
}

void Part::Activate(const Feature& feature) try {
  Feature(feature).Activate();
  if (feature.Spec()->GetFather()) GiveOutLastShape(feature.Spec()->GetFather());
} catch (const QORThrown&) {
  ThrowToCaller();
}

void Part::Remove(const Feature& feature, bool withChildren) try {
  if (!feature) Refuse("an empty feature cannot be removed");
  QORIZviRemoveOperation_var operation;
  if (FAILED(QORZviServicesAccess::CreateZviRemoveOperation(operation))) Refuse("the library has no remove operation");
  const QORISpecObject_var body = feature.Spec()->GetFather();
  // The shapes on either side of a removed shape, to join again.
  const auto shape = As<QORIShapeFeatureBody>(feature.Spec());
  const QORISpecObject_var previous = shape ? As<QORISpecObject>(shape->GetPreviousShape()) : QORISpecObject_var();
  const QORISpecObject_var next = shape ? As<QORISpecObject>(shape->GetNextShape()) : QORISpecObject_var();
  operation->Begin();
  operation->SetObjectsToRemove({feature.Spec()});
  const bool removed = (!withChildren || operation->AllowRemoveChildren() == S_OK) && operation->Remove() == S_OK;
  QORListValQORUnicodeString diagnoses;
  operation->GetDiagnosis(diagnoses);
  operation->End();
  // The removal leaves the next shape's input designating what the removed shape took in, no longer linked
  // to the out plug it came through: a deactivated next shape, whose output runs through its input, would
  // pass nothing on, and the shape after it would take in the result the deactivated one kept. The next
  // shape takes in the previous one's out plug again, as a shape placed there does.
  if (removed && next && next->GetFather()) TakeIn(next, previous);
  if (body) GiveOutLastShape(body);
  if (removed) return;
  std::string why = "the remove operation refused";
  for (const auto& diagnosis : diagnoses) why += ": " + diagnosis.ConvertToChar();
  Refuse(why.c_str());
} catch (const QORThrown&) {
  ThrowToCaller();
}

Feature Part::Find(const std::string& name) const try {
  for (const auto& feature : FeaturesOfType(document_, MfMechanicalFeature))
    if (feature->GetName().ConvertToChar() == name) return Feature(feature);
  return {};
} catch (const QORThrown&) {
  ThrowToCaller();
}

QORBody_var Part::Result() const try {
  // The part's own answer: the result of its main body's last updated solid, the last solid that carries no
  // update error and is up to date or kept its naming. After an update that stopped at a shape in error, that
  // is the shape before it as the update left it, not the result the shape in error kept from its last build;
  // or, when other shapes follow the one in error, the last of them as its last build left it. It is where the
  // references on the body resolve.
  const auto part = As<QORIPrtPart>(part_);
  return QORBody_var(dynamic_cast<QORBody*>(part ? part->GetMainBodyResult().Get() : nullptr));
} catch (const QORThrown&) {
  ThrowToCaller();
}

double Part::Volume() const try { return WbFeatureServices::Volume(Result()); } catch (const QORThrown&) {
  ThrowToCaller();
}

}  // namespace Workbench
