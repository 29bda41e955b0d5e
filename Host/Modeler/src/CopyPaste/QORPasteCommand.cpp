// The frame's paste command.

#include "Host/Modeler/CopyPaste/QORPasteCommand.h"

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORPathElement.h"

QOR_REGISTER(QORPasteCommand).Base("QORCommand");

namespace {

/// The format of that name when the list offers it.
const QORFormat* Offered(const QORListPtrQORFormat& formats, const QORFormat* format) {
  return format ? QORFormat_LocateMatching(formats, format) : nullptr;
}

bool IsThePartOf(const QORIContainer_var& container, const QORISpecObject_var& feature) {
  const QORISpecObject_var part = PartOfContainer(container);
  return part && feature && part == feature;
}

/// The features that a paste answered, paths or the features themselves.
QORListValQORISpecObject_var PastedFeatures(const QORListValQORBaseUnknown_var& pasted) {
  QORListValQORISpecObject_var features;
  for (const QORBaseUnknown_var& object : pasted) {
    const auto path = object ? As<QORPathElement>(object) : QORPathElement_var();
    const QORBaseUnknown_var leaf = path ? path->Search(QORISpecObject::IID()) : object;
    if (const auto feature = leaf ? As<QORISpecObject>(leaf) : QORISpecObject_var()) features.Append(feature);
  }
  return features;
}

/// Whether a father of the feature, at any level, is among the features.
bool UnderOneOf(const QORISpecObject_var& feature, const QORListValQORISpecObject_var& features) {
  for (QORISpecObject_var father = feature->GetFather(); father; father = father->GetFather())
    if (features.Locate(father)) return true;
  return false;
}

/// The copies that a paste made of the clipboard's objects, in the clipboard's order, without those that
/// went with the copy of their father: what the user pastes.
QORListValQORISpecObject_var CopiesOf(const QORListValQORBaseUnknown_var& content,
                                      const QORBaseUnknown_Associations& associations) {
  QORListValQORISpecObject_var copies;
  for (const QORBaseUnknown_var& object : content) {
    const QORBaseUnknown_var copy = object ? associations.IsAssociatedTo(object.Get()) : QORBaseUnknown_var();
    if (const auto feature = copy ? As<QORISpecObject>(copy) : QORISpecObject_var()) copies.Append(feature);
  }
  QORListValQORISpecObject_var pasted;
  for (const QORISpecObject_var& copy : copies)
    if (!UnderOneOf(copy, copies)) pasted.Append(copy);
  return pasted;
}

/// The state that one paste gives the receiving container and the frame, put back when the paste ends,
/// also when it fails: the copy-paste context, the paste target, the features to paste and the frame's
/// record of the object pasted onto.
class PasteState {
 public:
  PasteState(const QORIContainer_var& target, const QORPasteOnto& onto, QORPasteContext context,
             const QORListValQORBaseUnknown_var& content)
      : target_(target),
        management_(As<QORIPrtContCCPManagement>(target)),
        identify_(As<QORIIdentifyContext>(target)),
        path_(PathOf(onto.feature)) {
    if (path_) targets_.Append(path_);
    QORZviCCPEditorManagement::SetPasteTarget(path_.Get(), onto.position);
    if (context != QORPasteContext::Usual && identify_) {
      std::int32_t value = static_cast<std::int32_t>(context);
      identify_->SetFirstValue(value);
      contextSet_ = true;
    }
    if (context == QORPasteContext::OntoTarget && management_) GiveTheTarget(onto, content);
  }
  ~PasteState() {
    if (listening_) QORSetPasteCopiesListener(std::move(previous_));
    if (listening_) management_->SetFeaturesToPaste(&kNone);
    if (targetSet_) management_->ResetPasteTarget();
    if (contextSet_) identify_->ResetFirstValue();
    QORZviCCPEditorManagement::SetPasteTarget(nullptr, QORZviCCPNoPosition);
  }
  PasteState(const PasteState&) = delete;
  PasteState& operator=(const PasteState&) = delete;

  /// What the paste is pasted onto: the path of the object, or nothing.
  const QORListValQORBaseUnknown_var& Targets() const { return targets_; }

 private:
  /// The object pasted onto becomes the paste target, and the copies that this paste makes in the container
  /// its features to paste, as soon as they are made.
  void GiveTheTarget(const QORPasteOnto& onto, const QORListValQORBaseUnknown_var& content) {
    if (onto.feature && !IsThePartOf(target_, onto.feature)) {
      management_->SetPasteTarget(onto.feature, onto.position);
      targetSet_ = true;
    }
    const QORIContainer_var container = target_;
    const QORIPrtContCCPManagement_var management = management_;
    previous_ = QORSetPasteCopiesListener(
        [container, management, content](QORBaseUnknown* receiving, const QORBaseUnknown_Associations& associations) {
          if (!receiving || receiving->Identity() != container->Identity()) return;
          const QORListValQORISpecObject_var copies = CopiesOf(content, associations);
          management->SetFeaturesToPaste(&copies);
        });
    listening_ = true;
  }

  static inline const QORListValQORISpecObject_var kNone{};
  QORIContainer_var target_;
  QORIPrtContCCPManagement_var management_;
  QORIIdentifyContext_var identify_;
  QORPathElement_var path_;
  QORListValQORBaseUnknown_var targets_;
  QORPasteCopiesListener previous_;
  bool contextSet_ = false;
  bool targetSet_ = false;
  bool listening_ = false;
};

/// A repeated paste: the part's current feature kept for the pastes of the repeat, and the frame's flag of a
/// repeated paste, both put back when the repeat ends.
class RepeatState {
 public:
  explicit RepeatState(const QORIContainer_var& target)
      : management_(As<QORIPrtContCCPManagement>(target)),
        editor_(QORMake<QORZviCCPEditorManagement>()),
        flags_(editor_->GetFlags()) {
    QORZviCCPEditorManagement::SetFlags(flags_ | QORPasteCommand::kRepeatedPaste);
    const QORISpecObject_var part = PartOfContainer(target);
    const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
    if (management_ && prt) management_->SetCurrentForRepeat(prt->GetCurrentFeature());
  }
  ~RepeatState() {
    if (management_) management_->ResetCurrentForRepeat();
    QORZviCCPEditorManagement::SetFlags(flags_);
  }
  RepeatState(const RepeatState&) = delete;
  RepeatState& operator=(const RepeatState&) = delete;

 private:
  QORIPrtContCCPManagement_var management_;
  QORHandle<QORZviCCPEditorManagement> editor_;
  std::int32_t flags_;
};

}  // namespace

QORPasteCommand::QORPasteCommand(const char* formatName)
    : QORCommand(nullptr, "Paste"), formatName_(formatName ? formatName : "QORPrtCont") {
  SpecBindNativeFormat(formatName_, nullptr);
}

const QORFormat* QORPasteCommand::Format() const { return QORFormat::GetRegisteredFormat(formatName_); }

int QORPasteCommand::Copy(const QORIContainer_var& source, const QORListValQORBaseUnknown_var& selection) {
  clipboard_ = nullptr;
  const auto from = source ? As<QORICutAndPastable>(source) : QORICutAndPastable_var();
  const QORFormat* format = from ? Offered(from->ListExtractFormats(), Format()) : nullptr;
  if (!format) return 0;
  QORListValQORBaseUnknown_var boundary;
  from->BoundaryExtract(boundary, selection, format);
  clipboard_ = from->Extract(boundary, format);
  return clipboard_ ? 1 : 0;
}

QORListValQORISpecObject_var QORPasteCommand::Paste(const QORIContainer_var& target, const QORPasteOnto& onto,
                                                    QORPasteContext context) {
  const auto into = target ? As<QORICutAndPastable>(target) : QORICutAndPastable_var();
  const auto clipboard = clipboard_ ? As<QORICutAndPastable>(clipboard_) : QORICutAndPastable_var();
  const QORFormat* format = into && clipboard ? Offered(into->ListPasteFormats(), Format()) : nullptr;
  if (!format) return {};
  QORListValQORBaseUnknown_var content;
  clipboard->BoundaryExtract(content, {}, Format());
  if (content.Size() == 0) return {};
  const PasteState state(target, onto, context, content);
  return PastedFeatures(into->Paste(content, state.Targets(), format));
}

QORListValQORISpecObject_var QORPasteCommand::PasteOnEach(const QORIContainer_var& target,
                                                          const std::vector<QORPasteOnto>& targets,
                                                          QORPasteContext context) {
  const RepeatState repeat(target);
  QORListValQORISpecObject_var pasted;
  for (const QORPasteOnto& onto : targets) pasted.Append(Paste(target, onto, context));
  return pasted;
}
