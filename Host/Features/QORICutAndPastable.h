#pragma once
// Cut, copy and paste of objects: what goes with a selection, its copy into a clipboard, the paste of a
// clipboard's content into a container, and the removal of a cut.
//
// A container answers for its content and asks each object its own answer. Lists that a caller may leave
// out are passed empty. Integer answers are 1 when the operation went through and 0 when it refused.

#include "Host/Features/QORBaseUnknown_Associations.h"
#include "Host/Features/QORFormat.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORICutAndPastable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICutAndPastable);

 public:
  /// The formats in which the object can be copied.
  virtual QORListPtrQORFormat ListExtractFormats() const = 0;
  /// Fills `objects` with what is copied, in `format`, along with the objects `already` holds (the selection):
  /// when `already` is empty, with what `objects` holds already.
  virtual int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                              const QORFormat* format) const = 0;
  /// Copies the objects into a new clipboard and returns the clipboard (a container); empty when nothing
  /// was copied.
  virtual QORBaseUnknown_var Extract(QORListValQORBaseUnknown_var& objects, const QORFormat* format) const = 0;
  /// The formats in which objects can be pasted into the object.
  virtual QORListPtrQORFormat ListPasteFormats() const = 0;
  /// Pastes copies of the objects (a clipboard's content) onto the targets (the first is the one pasted onto)
  /// and returns what was pasted.
  virtual QORListValQORBaseUnknown_var Paste(QORListValQORBaseUnknown_var& objects,
                                             const QORListValQORBaseUnknown_var& targets, const QORFormat* format) = 0;
  /// Makes the copies of the sources of the table in the container that receives them, and records each
  /// copy with its source.
  virtual int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) = 0;
  /// Completes the copies of the table: their links point at the copies of what their sources pointed at.
  virtual int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                     const QORListValQORBaseUnknown_var& targets) = 0;
  /// The formats in which the object can be pasted as a link.
  virtual QORListPtrQORFormat ListLinkFormats() const = 0;
  /// Links the objects into the object; the number of links made.
  virtual int Link(QORListValQORBaseUnknown_var& objects, const QORFormat* format) = 0;
  /// The formats in which the object can be removed.
  virtual QORListPtrQORFormat ListRemoveFormats() const = 0;
  /// Adds to `objects` what is removed, in `format`, with the objects of `already` (the selection) or, when
  /// `already` is empty, with those `objects` holds.
  virtual int BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                             const QORFormat* format) const = 0;
  /// Removes the objects of `objects`.
  virtual int Remove(QORListValQORBaseUnknown_var& objects, const QORFormat* format) = 0;
};
using QORICutAndPastable_var = QORHandle<QORICutAndPastable>;
