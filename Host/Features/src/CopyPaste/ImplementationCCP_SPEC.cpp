// The copy, cut and paste of a feature container, and the host's clipboard.

#include "Host/Features/ImplementationCCP_SPEC.h"

#include <cstring>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

QOR_REGISTER(ImplementationCCP_SPEC).Kind(2).Extends("QORFeatCont").Answers<QORICutAndPastable>();

namespace {

/// The host's own containers copy in the format of their type.
const struct NativeFormats {
  NativeFormats() {
    SpecBindNativeFormat("QORFeatCont", nullptr);
    SpecBindNativeFormat("QORPrtCont", nullptr);
  }
} kNativeFormats;

QORDocument_var& Clipboard() {
  // Never destroyed: a document still open when the process ends is not closed from a static destructor.
  static auto* clipboard = new QORDocument_var;
  return *clipboard;
}

QORBaseUnknown_WR& SourceDocument() {
  static auto* document = new QORBaseUnknown_WR;
  return *document;
}

QORPasteCopiesListener& PasteCopiesListener() {
  static auto* listener = new QORPasteCopiesListener;
  return *listener;
}

/// The feature container class behind an object, through its identity; null for one that is no feature container.
QORFeatCont* ContainerClassOf(QORBaseUnknown* container) {
  return container ? dynamic_cast<QORFeatCont*>(container->Identity()) : nullptr;
}

/// Whether the feature lies in the container.
bool LiesIn(const QORISpecObject_var& feature, const QORBaseUnknown* container) {
  const QORIContainer_var own = feature ? feature->GetFeatContainer() : QORIContainer_var();
  return own && container && own->Identity() == container->Identity();
}

/// The features of the container that no other feature aggregates.
QORListValQORBaseUnknown_var TopLevelContent(QORBaseUnknown* container) {
  QORListValQORBaseUnknown_var content;
  if (QORFeatCont* features = ContainerClassOf(container))
    for (const auto& [number, feature] : features->Features()) {
      const auto spec = As<QORISpecObject>(feature);
      if (spec && !spec->GetFather()) content.Append(spec);
    }
  return content;
}

/// The selection of a boundary: `already`, else what `objects` holds, else a clipboard's content.
QORListValQORBaseUnknown_var Selection(const QORListValQORBaseUnknown_var& objects,
                                       const QORListValQORBaseUnknown_var& already, QORBaseUnknown* container) {
  if (already.Size() > 0) return already;
  if (objects.Size() > 0) return objects;
  return QORSpecIsClipSource(container) == 1 ? TopLevelContent(container) : QORListValQORBaseUnknown_var();
}

/// A new clipboard for copies of the container's features, in a new document of the container's document
/// type: the previous one is closed first.
QORBaseUnknown_var NewClipboard(QORBaseUnknown* container) {
  ImplementationCCP_SPEC::CloseClipboard();
  QORFeatCont* source = ContainerClassOf(container);
  QORDocument* document = source ? source->Document() : nullptr;
  QORDocument_var clipboard;
  if (!document || FAILED(QORDocumentServices::New(document->GetType(), clipboard))) return {};
  QORFeatCont* buffer = ContainerClassOf(clipboard->Container(source->GetContainerName().c_str()).Get());
  if (!buffer) {
    QORDocumentServices::Close(clipboard);
    return {};
  }
  buffer->SetClipSource(1);
  Clipboard() = clipboard;
  return QORBaseUnknown_var(buffer);
}

/// A table that pairs the source container with the receiving one and each feature with no copy yet.
QORBaseUnknown_Associations TableFor(const QORListValQORISpecObject_var& features, QORBaseUnknown* source,
                                     QORBaseUnknown* receiving) {
  QORBaseUnknown_Associations associations;
  associations.Associate(QORBaseUnknown_var(source), QORBaseUnknown_var(receiving));
  for (const QORISpecObject_var& feature : features) associations.Associate(feature, {});
  return associations;
}

}  // namespace

QORBaseUnknown_var ImplementationCCP_SPEC::CreateClipboard() const { return NewClipboard(Identity()); }

void ImplementationCCP_SPEC::CloseClipboard() {
  QORDocument_var& clipboard = Clipboard();
  if (clipboard && clipboard->IsOpen()) QORDocumentServices::Close(clipboard);
  clipboard = nullptr;
}

const char* ImplementationCCP_SPEC::GetType() const {
  const QORMetaClass* meta = Identity()->GetMetaObject();
  const char* lateType = meta->GetLateTypeName();
  // A container has no late type of its own: its class names its type.
  return lateType && std::strcmp(lateType, "QORNull") != 0 ? lateType : meta->GetName();
}

const QORFormat* ImplementationCCP_SPEC::OwnFormat() const { return QORFormat::GetRegisteredFormat(GetType()); }

namespace {
QORListPtrQORFormat Alone(const QORFormat* format) {
  QORListPtrQORFormat formats;
  if (format) formats.Append(format);
  return formats;
}
}  // namespace

QORListPtrQORFormat ImplementationCCP_SPEC::ListExtractFormats() const { return Alone(OwnFormat()); }
QORListPtrQORFormat ImplementationCCP_SPEC::ListPasteFormats() const { return Alone(OwnFormat()); }
QORListPtrQORFormat ImplementationCCP_SPEC::ListRemoveFormats() const { return Alone(OwnFormat()); }
QORListPtrQORFormat ImplementationCCP_SPEC::ListLinkFormats() const { return {}; }

int ImplementationCCP_SPEC::Link(QORListValQORBaseUnknown_var&, const QORFormat*) { return 0; }

int ImplementationCCP_SPEC::BoundaryExtract(QORListValQORBaseUnknown_var& objects,
                                            const QORListValQORBaseUnknown_var& already,
                                            const QORFormat* format) const {
  const QORListValQORBaseUnknown_var selection = Selection(objects, already, Identity());
  if (already.Size() == 0) objects = QORListValQORBaseUnknown_var();
  for (const QORBaseUnknown_var& object : selection) {
    if (!object) continue;
    const auto own = As<QORICutAndPastable>(object);
    if (own && object->Identity() != Identity())
      own->BoundaryExtract(objects, already, format);
    else if (!objects.Locate(object))
      objects.Append(object);
  }
  objects.RemoveDuplicates();
  return objects.Size() > 0 ? 1 : 0;
}

int ImplementationCCP_SPEC::BoundaryRemove(QORListValQORBaseUnknown_var& objects,
                                           const QORListValQORBaseUnknown_var& already, const QORFormat* format) const {
  const QORListValQORBaseUnknown_var selection = already.Size() > 0 ? already : objects;
  for (const QORBaseUnknown_var& object : selection) {
    if (!object) continue;
    const auto own = As<QORICutAndPastable>(object);
    if (own && object->Identity() != Identity())
      own->BoundaryRemove(objects, QORListValQORBaseUnknown_var(), format);
    else if (!objects.Locate(object))
      objects.Append(object);
  }
  objects.RemoveDuplicates();
  return 1;
}

QORBaseUnknown_var ImplementationCCP_SPEC::Extract(QORListValQORBaseUnknown_var& objects,
                                                   const QORFormat* format) const {
  const QORListValQORISpecObject_var features = SpecBoundaryConvert(objects, Identity(), GetType());
  if (features.Size() == 0) return {};
  const QORBaseUnknown_var clipboard = CreateClipboard();

  const auto receiving = clipboard ? As<QORICutAndPastable>(clipboard) : QORICutAndPastable_var();
  if (!receiving) return {};
  QORBaseUnknown_Associations associations = TableFor(features, Identity(), clipboard.Get());
  receiving->Create(associations, format);
  receiving->Update(associations, format, QORListValQORBaseUnknown_var());
  return clipboard;
}

QORListValQORBaseUnknown_var ImplementationCCP_SPEC::Paste(QORListValQORBaseUnknown_var& objects,
                                                           const QORListValQORBaseUnknown_var& targets,
                                                           const QORFormat* format) {
  QORListValQORISpecObject_var features;
  for (const QORBaseUnknown_var& object : objects)
    if (const auto feature = object ? As<QORISpecObject>(object) : QORISpecObject_var()) features.Append(feature);
  if (features.Size() == 0) return {};
  const QORIContainer_var source = features[1]->GetFeatContainer();
  if (!source) return {};
  QORBaseUnknown_Associations associations = TableFor(features, source.Get(), Identity());
  // Through the interface, so that a derived container's own creation and update run.
  const auto self = As<QORICutAndPastable>(Identity());
  self->Create(associations, format);
  if (const QORPasteCopiesListener listener = PasteCopiesListener()) listener(Identity(), associations);
  self->Update(associations, format, targets);
  QORListValQORBaseUnknown_var pasted;
  for (const QORISpecObject_var& feature : features)
    if (const QORBaseUnknown_var copy = associations.IsAssociatedTo(feature.Get())) pasted.Append(copy);
  return pasted;
}

int ImplementationCCP_SPEC::Create(QORBaseUnknown_Associations& associations, const QORFormat* format) {
  int all = 1;
  // The table grows as components are recorded: its size is read at every turn.
  for (int position = 1; position <= associations.Size(); ++position) {
    const QORBaseUnknown_var source = associations.WasAssociatedTo(position);
    const auto feature = source ? As<QORISpecObject>(source) : QORISpecObject_var();
    if (!feature || associations.IsAssociatedTo(position)) continue;
    const auto own = As<QORICutAndPastable>(feature);
    if (!own || !own->Create(associations, format) || !associations.IsAssociatedTo(feature.Get())) all = 0;
  }
  return all;
}

int ImplementationCCP_SPEC::Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                   const QORListValQORBaseUnknown_var& targets) {
  for (int position = 1; position <= associations.Size(); ++position) {
    const QORBaseUnknown_var copy = associations.IsAssociatedTo(position);
    const auto feature = copy ? As<QORISpecObject>(copy) : QORISpecObject_var();
    if (const auto own = feature ? As<QORICutAndPastable>(feature) : QORICutAndPastable_var())
      own->Update(associations, format, targets);
  }
  return 1;
}

int ImplementationCCP_SPEC::Remove(QORListValQORBaseUnknown_var& objects, const QORFormat*) {
  int all = 1;
  for (const QORBaseUnknown_var& object : objects) {
    const auto feature = object ? As<QORISpecObject>(object) : QORISpecObject_var();
    const auto life = object ? As<LifeCycleObject>(object) : LifeCycleObject_var();
    // Only the container's own features leave through it: anything else, also a feature already gone, stays.
    if (!feature || !life || !LiesIn(feature, Identity())) {
      all = 0;
      continue;
    }
    life->remove(0);
  }
  return all;
}

QORListValQORISpecObject_var ImplementationCCP_SPEC::SpecBoundaryConvert(const QORListValQORBaseUnknown_var& objects,
                                                                         QORBaseUnknown* container, const char*) {
  QORListValQORISpecObject_var features;
  for (const QORBaseUnknown_var& object : objects)
    if (const auto feature = object ? As<QORISpecObject>(object) : QORISpecObject_var())
      if (LiesIn(feature, container)) features.Append(feature);
  return features;
}

QORPasteCopiesListener QORSetPasteCopiesListener(QORPasteCopiesListener listener) {
  QORPasteCopiesListener previous = std::move(PasteCopiesListener());
  PasteCopiesListener() = std::move(listener);
  return previous;
}

void QORSetSourceDocument(QORBaseUnknown* document) { SourceDocument() = QORBaseUnknown_WR(document); }

QORBaseUnknown_var QORGetSourceDocument() { return SourceDocument().Get(); }
