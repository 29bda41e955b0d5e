#pragma once
// The frame's copy and paste of features between containers, as the user asks it: what is copied goes into
// the clipboard, and each paste copies the clipboard into a container, into it as usual, keeping the names,
// or onto an object the user points at, once or onto several objects in a row.

#include <cstdint>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORFormat.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Frame/QORCommand.h"
#include "Host/Modeler/CopyPaste/QORIZviCCPEditorManagement.h"

/// The copy-paste context that a paste gives the receiving container, as its copy and paste reads it.
enum class QORPasteContext : std::int32_t {
  /// The copies go after the insertion point and take new names.
  Usual = 0,
  /// The copies keep the names they had in the clipboard.
  KeepNames = 1,
  /// The object pasted onto decides where the copies go, the copies must be allowed there, and they keep
  /// their links to other documents.
  OntoTarget = 2,
};

/// The object a paste is pasted onto, and where the copies go with respect to it.
struct QORPasteOnto {
  QORISpecObject_var feature;
  QORZviCCPPosition position = QORZviCCPNoPosition;
};

/// Copies a selection of features into the clipboard and pastes the clipboard into containers, in one
/// format. A paste onto an object pastes onto its path and is recorded with the frame for its time; in the
/// context `OntoTarget` the object (unless it is the part, which receives everything) becomes the container's
/// paste target with its position, and the copies of the paste are its features to paste. A repeated paste
/// keeps the part's current feature as it was before the first paste, so that each paste of the repeat finds
/// its place from where the first one did and not in what the one before pasted. Errors of a paste pass on
/// to the caller, once the container's paste state is put back.
class QORPasteCommand : public QORCommand {
  QOR_CLASS(QORPasteCommand);

 public:
  /// The frame's flag that is set while a paste repeats on several targets.
  static constexpr std::int32_t kRepeatedPaste = 2;

  /// A command copying and pasting in the format of that name ("QORPrtCont", the features themselves, by
  /// default).
  explicit QORPasteCommand(const char* formatName = "QORPrtCont");

  /// Copies the selected objects of a container, with what goes with them, into a new clipboard. 1 when the
  /// clipboard holds any; 0, with no clipboard, when the container does not copy in the command's format or
  /// copied nothing.
  int Copy(const QORIContainer_var& source, const QORListValQORBaseUnknown_var& selection);
  /// Pastes the clipboard into a container, onto `onto` when it names a feature, in the context given. The
  /// pasted features, in the order of the clipboard; none without clipboard or when the container does not
  /// paste in the command's format.
  QORListValQORISpecObject_var Paste(const QORIContainer_var& target, const QORPasteOnto& onto = {},
                                     QORPasteContext context = QORPasteContext::Usual);
  /// Pastes the clipboard once onto each object in turn, as one repeated paste; the pasted features of every
  /// paste, in order.
  QORListValQORISpecObject_var PasteOnEach(const QORIContainer_var& target, const std::vector<QORPasteOnto>& targets,
                                           QORPasteContext context = QORPasteContext::Usual);

 private:
  const QORFormat* Format() const;
  const char* formatName_;
  QORBaseUnknown_var clipboard_;
};
using QORPasteCommand_var = QORHandle<QORPasteCommand>;
