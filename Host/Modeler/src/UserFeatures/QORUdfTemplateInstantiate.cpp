// Instantiation of a user feature template: taking the new inputs, pasting the copies at the destination and ending the
// instantiation.

#include "Host/Modeler/UserFeatures/QORUdfTemplateInstantiate.h"

#include <memory>
#include <string>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORBaseUnknown_Associations.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/TreeEditing/QORIOrderedOperation.h"
#include "Host/Naming/QORGNLabel.h"
#include "Host/Product/QORIUdfExternalView.h"
#include "Host/Product/QORUdfAttributes.h"
#include "Host/Runtime/QORError.h"

QOR_REGISTER(QORUdfTemplateInstantiate)
    .Kind(2)
    .Extends("QORZvrDuplicateObject")
    .Answers<QORIUdfInstantiate>()
    .AnswersWhen<QORIUdfUIInstantiate>(&QORUdfTemplateInstantiate::HasUser);

namespace {

constexpr const char* kPasteFormat = "QORPrtCont";
/// The role of an input that is a reference of the template resting on a feature outside it, when no
/// attribute of its owner names it.
constexpr const char* kSupportRole = "Support";

/// The feature a path element leads to, else the object itself as a feature.
QORISpecObject_var FeatureOnPathOrItself(const QORBaseUnknown_var& object) {
  if (!object) return {};
  if (const auto path = As<QORPathElement>(object)) return As<QORISpecObject>(path->Search(QORISpecObject::IID()));
  return As<QORISpecObject>(object);
}

/// The name of the attribute of the reference's owner that holds it; the support role when none does.
QORUnicodeString HolderName(const QORISpecObject_var& reference) {
  const QORISpecObject_var owner = reference->GetFather();
  const auto access = owner ? As<QORISpecAttrAccess>(owner) : QORISpecAttrAccess_var();
  if (access)
    for (const QORISpecAttrKey_var& key : access->ListAttrKeys())
      if (access->LocateSpecObject(key, reference.Get()) > 0 || access->GetSpecObject(key) == reference)
        return QORUnicodeString(key->GetName().c_str());
  return QORUnicodeString(kSupportRole);
}

/// What the template's features copy with them, and the references among those that rest on a feature
/// left outside the copy.
struct Duplicated {
  QORListValQORISpecObject_var features;
  QORListValQORISpecObject_var references;
};

Duplicated DuplicatedWith(const QORListValQORISpecObject_var& features) {
  Duplicated duplicated;
  QORIUdfExternalView::SpecList copied = std::make_unique<QORListValQORISpecObject_var>();
  QORIUdfExternalView::SpecList references = std::make_unique<QORListValQORISpecObject_var>();
  for (int index = 1; index <= features.Size(); ++index) {
    if (const auto view = As<QORIUdfExternalView>(features[index]))
      view->GetDuplicateComponents(copied, references, index == features.Size() ? 1 : 0);
    else if (copied)
      copied->Append(features[index]);
  }
  if (copied) duplicated.features = *copied;
  if (references) duplicated.references = *references;
  return duplicated;
}

/// The records of the input attributes of the copied features that hold features outside the copy.
QORListValQORBaseUnknown_var ExternalAttributes(const QORListValQORISpecObject_var& features,
                                                const QORListValQORISpecObject_var& copied) {
  const auto view = features.IsEmpty() ? QORIUdfExternalView_var() : As<QORIUdfExternalView>(features[1]);
  const QORIUdfExternalView::UnknownList records = view ? view->GetExternalParentsAttributes(&copied, 0) : nullptr;
  return records ? *records : QORListValQORBaseUnknown_var();
}

/// The feature whose attribute a record designates.
QORISpecObject_var OwnerOf(const QORUdfAttributes& record) { return As<QORISpecObject>(record.GetAttrAccess()); }

std::string NumberOf(const QORBaseUnknown_var& feature) {
  return std::to_string(QORZvlGNServices::GetDiezele(feature));
}

/// The items of a label that name a feature by its number: faces, functional faces, wire edges, domains.
bool NamesAFeature(const QORGNLabel& item) {
  const char type = item.GetType();
  return type == 'S' || type == 'F' || type == 'W' || type == 'D';
}

/// The label with the features it names renamed by `numbers`; true when an item changed.
bool Renumber(QORGNLabel& label, const std::map<std::string, std::string>& numbers) {
  bool changed = false;
  if (NamesAFeature(label))
    if (const auto found = numbers.find(label.GetContent()); found != numbers.end()) {
      QORGNLabel renamed(label.GetType(), found->second, label.GetMode());
      for (const QORGNLabel& child : label.GetChildren()) renamed.Add(child);
      label = std::move(renamed);
      changed = true;
    }
  for (QORGNLabel& child : label.Children()) changed = Renumber(child, numbers) || changed;
  return changed;
}

/// Replaces `from` by `to` in the values of one attribute of a feature.
void ReplaceValue(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key, bool isList,
                  const QORISpecObject_var& from, const QORBaseUnknown_var& to) {
  if (!isList) {
    if (access->GetSpecObject(key) == from) access->SetSpecObject(key, to.Get());
    return;
  }
  for (int index = 1; index <= access->GetListSize(key); ++index)
    if (access->GetSpecObject(key, index) == from) access->SetSpecObject(key, to.Get(), index);
}

}  // namespace

int QORUdfTemplateInstantiate::HasUser(QORBaseUnknown*, const QORIID&) { return QOREditor::GetCurrentEditor() ? 1 : 0; }

HRESULT QORUdfTemplateInstantiate::SetDestinationPath(const QORPathElement_var& path,
                                                      const QORUnicodeString& position) {
  if (!path || path->IsEmpty()) return E_INVALIDARG;
  if (!position.IsEmpty() && position != QORUnicodeString("After") && position != QORUnicodeString("Inside"))
    return E_INVALIDARG;
  destination_ = path->Clone();
  position_ = position;
  return S_OK;
}

QORListValQORISpecObject_var QORUdfTemplateInstantiate::TemplateFeatures() const {
  QORListValQORISpecObject_var features;
  const auto content = As<QORIUdfTemplate>(QORBaseUnknown_var(Identity()));
  const auto group = content ? content->GetListToDuplicate() : nullptr;
  if (group)
    for (const QORBaseUnknown_var& object : *group)
      if (const auto feature = FeatureOnPathOrItself(object)) features.Append(feature);
  return features;
}

HRESULT QORUdfTemplateInstantiate::GetOldInputs(QORListValQORISpecObject_var& inputs,
                                                QORListValQORUnicodeString& roles) {
  inputs.RemoveAll();
  roles.RemoveAll();
  const QORListValQORISpecObject_var features = TemplateFeatures();
  if (features.IsEmpty()) return E_FAIL;
  const Duplicated duplicated = DuplicatedWith(features);
  const QORListValQORISpecObject_var earlier = inputs_;
  inputs_ = duplicated.references;
  roles_.RemoveAll();
  holders_.clear();
  for (const QORISpecObject_var& reference : duplicated.references) roles_.Append(HolderName(reference));
  for (const QORBaseUnknown_var& entry : ExternalAttributes(features, duplicated.features)) {
    const QORUdfAttributes* record = RecordOf(entry);
    // What a reference given as an input rests on is that input's own business.
    if (!record || Holds(duplicated.references, OwnerOf(*record))) continue;
    for (const QORISpecObject_var& held : record->GetSpecObjects()) {
      if (!held || Holds(duplicated.features, held)) continue;
      int index = inputs_.Locate(held);
      if (!index) {
        inputs_.Append(held);
        roles_.Append(QORUnicodeString(record->GetKey()->GetName().c_str()));
        index = inputs_.Size();
      }
      if (!holders_[index].Locate(entry)) holders_[index].Append(entry);
    }
  }
  // Asked again, as before the copy, the same inputs keep their replacements.
  if (inputs_ != earlier) newInputs_.clear();
  QORListValQORBaseUnknown_var kept;
  for (const QORISpecObject_var& input : inputs_) kept.Append(input);
  if (const auto content = As<QORIUdfTemplate>(QORBaseUnknown_var(Identity()))) {
    content->SetListInputs(&kept);
    content->SetListInputsRole(&roles_);
  }
  inputs = inputs_;
  roles = roles_;
  return S_OK;
}

HRESULT QORUdfTemplateInstantiate::GetNewInput(int index, QORBaseUnknown_var& input) {
  input = {};
  if (index < 1 || index > inputs_.Size()) return E_INVALIDARG;
  if (const auto found = newInputs_.find(index); found != newInputs_.end()) input = found->second;
  return S_OK;
}

HRESULT QORUdfTemplateInstantiate::SetNewInput(int index, const QORPathElement_var& path) {
  if (index < 1 || index > inputs_.Size() || !path || !path->GetLeaf()) return E_INVALIDARG;
  newInputs_[index] = path->GetLeaf();
  return S_OK;
}

HRESULT QORUdfTemplateInstantiate::Instantiate(const QORISpecObject_var& part) {
  if (!part) return E_INVALIDARG;
  if (!destination_) return E_FAIL;
  for (int index = 1; index <= inputs_.Size(); ++index)
    if (!newInputs_.count(index) || !newInputs_[index]) return E_FAIL;
  copies_.clear();
  const QORListValQORISpecObject_var features = TemplateFeatures();
  if (features.IsEmpty() || !PasteAtDestination(features, part)) return E_FAIL;
  if (!JoinShapeChain(features)) return E_FAIL;
  if (!RepointInputs()) return E_FAIL;
  RenameReferences();
  return S_OK;
}

QORListValQORBaseUnknown_var QORUdfTemplateInstantiate::PasteTargets(const QORISpecObject_var& part) const {
  QORListValQORBaseUnknown_var targets;
  const QORISpecObject_var destination = FeatureOnPathOrItself(destination_);
  const auto inside = destination ? As<QORIDescendants>(destination) : QORIDescendants_var();
  const int last = inside ? inside->GetNumberOfChildren() : 0;
  if (position_ == QORUnicodeString("After")) {
    targets.Append(destination_);
  } else if (position_ == QORUnicodeString("Inside") && last > 0) {
    targets.Append(QORMake<QORPathElement>(inside->GetChildAtPosition(last).Get()));
  } else if (position_ == QORUnicodeString("Inside")) {
    if (const auto management = As<QORIPrtManagement>(part)) management->SetCurrentFeature(destination);
  }
  return targets;
}

bool QORUdfTemplateInstantiate::PasteAtDestination(const QORListValQORISpecObject_var& features,
                                                   const QORISpecObject_var& part) {
  const QORIContainer_var container = part->GetFeatContainer();
  const auto engine = container ? As<QORICutAndPastable>(container) : QORICutAndPastable_var();
  const QORFormat* format = QORFormat::GetRegisteredFormat(kPasteFormat);
  if (!engine || !format) return false;
  QORListValQORBaseUnknown_var selection, boundary, content, pasted;
  for (const QORISpecObject_var& feature : features) selection.Append(feature);
  const QORListValQORBaseUnknown_var targets = PasteTargets(part);
  // The clipboard of this copy is closed however the paste ends.
  const struct ClipboardGuard {
    ~ClipboardGuard() { ImplementationCCP_SPEC::CloseClipboard(); }
  } guard;
  try {
    engine->BoundaryExtract(boundary, selection, format);
    const QORBaseUnknown_var clipboard = engine->Extract(boundary, format);
    if (const auto board = clipboard ? As<QORICutAndPastable>(clipboard) : QORICutAndPastable_var()) {
      board->BoundaryExtract(content, {}, format);
      pasted = engine->Paste(content, targets, format);
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
  RecordCopies(boundary, pasted);
  for (const QORISpecObject_var& feature : features)
    if (!copies_.count(feature->Identity())) return false;
  return true;
}

void QORUdfTemplateInstantiate::RecordCopies(const QORListValQORBaseUnknown_var& copied,
                                             const QORListValQORBaseUnknown_var& pasted) {
  // The paste gives the copies in the order of what it copied; components pair by their place in the tree.
  QORBaseUnknown_Associations pairs;
  for (int index = 1; index <= copied.Size() && index <= pasted.Size(); ++index) {
    const QORISpecObject_var source = FeatureOnPathOrItself(copied[index]);
    const QORISpecObject_var copy = FeatureOnPathOrItself(pasted[index]);
    if (!source || !copy || std::string(source->IsA()) != copy->IsA()) continue;
    pairs.Associate(source, copy);
    QORSpecMapComponents(source, copy, &pairs, nullptr);
  }
  for (int position = 1; position <= pairs.Size(); ++position)
    if (const QORISpecObject_var copy = FeatureOnPathOrItself(pairs.IsAssociatedTo(position)))
      copies_[pairs.WasAssociatedTo(position)->Identity()] = copy;
}

bool QORUdfTemplateInstantiate::JoinShapeChain(const QORListValQORISpecObject_var& features) const {
  QORListValQORBaseUnknown_var placed;
  for (const QORISpecObject_var& feature : features) placed.Append(copies_.at(feature->Identity()));
  const QORISpecObject_var first = FeatureOnPathOrItself(placed[1]);
  const QORISpecObject_var body = first->GetFather();
  if (!body) return false;
  const auto ordered = As<QORIOrderedOperation>(body);
  bool shapes = false;
  for (const QORBaseUnknown_var& copy : placed) shapes = shapes || As<QORIShapeFeatureBody>(copy);
  if (!ordered || !shapes) return true;
  QORListValQORUnicodeString messages;
  return SUCCEEDED(ordered->Insert(placed, QORBaseUnknown_var(), messages, 0, nullptr, 0, nullptr, 0));
}

bool QORUdfTemplateInstantiate::RepointInputs() {
  for (const auto& [index, replacement] : newInputs_) {
    const QORISpecObject_var& input = inputs_[index];
    const auto copied = copies_.find(input->Identity());
    // A reference of the template given as an input takes the new element itself.
    if (copied != copies_.end()) {
      const auto reference = As<QORIMfBRep>(copied->second);
      const auto element = As<QORIBRepAccess>(replacement);
      if (!reference || !element) return false;
      reference->Modify(element);
      continue;
    }
    for (const QORBaseUnknown_var& entry : holders_[index]) {
      const QORUdfAttributes* record = RecordOf(entry);
      const auto owner = record ? copies_.find(OwnerOf(*record)->Identity()) : copies_.end();
      if (owner == copies_.end()) continue;
      const auto access = As<QORISpecAttrAccess>(owner->second);
      const QORISpecAttrKey_var key = AttributeKeyOf(access, record->GetKey()->GetName().c_str());
      if (key) ReplaceValue(access, key, record->GetType() == QORAttr::List, input, replacement);
    }
  }
  return true;
}

void QORUdfTemplateInstantiate::RenameReferences() const {
  std::map<std::string, std::string> numbers;
  for (const auto& [original, copy] : copies_) numbers[NumberOf(QORBaseUnknown_var(original))] = NumberOf(copy);
  for (const auto& [index, replacement] : newInputs_)
    if (As<QORISpecObject>(replacement)) numbers[NumberOf(inputs_[index])] = NumberOf(replacement);
  for (const auto& [original, copy] : copies_) {
    const auto reference = As<QORIMfBRep>(copy);
    if (!reference || inputs_.Locate(As<QORISpecObject>(QORBaseUnknown_var(original)))) continue;
    try {
      QORGNLabel label;
      if (!QORGNLabel::Read(reference->GetEtiquette().ConvertToChar(), label) || !Renumber(label, numbers)) continue;
      reference->SetEtiquette(QORUnicodeString(label.Write().c_str()));
      copy->MarkForRebuild();
    } catch (const QORThrown& thrown) {
      // A reference whose label cannot be read keeps it: its update tells what it no longer finds.
      thrown.Flush();
    }
  }
}

QORBaseUnknown_var QORUdfTemplateInstantiate::GetInstantiated(const QORBaseUnknown_var& object) {
  if (!object) return {};
  const auto found = copies_.find(object->Identity());
  return found == copies_.end() ? QORBaseUnknown_var() : found->second;
}

HRESULT QORUdfTemplateInstantiate::EndInstantiate() {
  copies_.clear();
  newInputs_.clear();
  return S_OK;
}
