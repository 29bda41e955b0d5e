#pragma once
// The copy, cut and paste of a feature container, which modeler libraries derive for their own containers.

#include <functional>

#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORExtensionAdapter.h"

/// Cut, copy and paste of the features of a container, each feature answering for itself (its own
/// `QORICutAndPastable`). A copy goes through a clipboard: a container of the container's type in a document
/// of its own, with no part, that the clip-source test answers 1 for; the host keeps one clipboard at a time.
/// Extract and Paste both run `Create` then `Update` on the container that receives the copies, with an
/// association table that pairs the source container with the receiving one and each source with its copy.
/// The container is the extended object; its own format is named after its type.
class ImplementationCCP_SPEC : public QORExtensionAdapter, public QORICutAndPastable {
  QOR_CLASS(ImplementationCCP_SPEC);

 public:
  /// The container's late type, which names its own format.
  const char* GetType() const;
  /// The container's own format alone, when registered (the same for the other lists).
  QORListPtrQORFormat ListExtractFormats() const override;
  QORListPtrQORFormat ListPasteFormats() const override;
  QORListPtrQORFormat ListRemoveFormats() const override;
  /// None: the feature modeler links no copies.
  QORListPtrQORFormat ListLinkFormats() const override;
  int Link(QORListValQORBaseUnknown_var& objects, const QORFormat* format) override;

  /// Each object of the selection (`already`, else `objects`; a clipboard given neither takes its content)
  /// adds what goes with it through its own boundary; an object that answers no cut and paste goes alone.
  /// `objects` ends with each object once; 1 when it holds any.
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
  /// Copies the container's features of the list into a new clipboard, which it returns; empty when the list
  /// holds none of them.
  QORBaseUnknown_var Extract(QORListValQORBaseUnknown_var& objects, const QORFormat* format) const override;
  /// Copies the features of the list (a clipboard's content) into the container and returns the copies, in
  /// the list's order.
  QORListValQORBaseUnknown_var Paste(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& targets,
                                     const QORFormat* format) override;
  /// Asks every source of the table that is a feature and has no copy yet for its copy; 1 when each has one.
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override;
  /// Asks every copy of the table that is a feature for its update, copies recorded meanwhile included; 1.
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;
  /// As the extraction, through each object's own removal boundary; 1.
  int BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                     const QORFormat* format) const override;
  /// Removes the container's features of the list, each with its components; 1 when every object of the
  /// list went, 0 when one was no feature of the container (it stays).
  int Remove(QORListValQORBaseUnknown_var& objects, const QORFormat* format) override;

  /// A new, empty clipboard for copies of the container's features; the previous clipboard is closed.
  virtual QORBaseUnknown_var CreateClipboard() const;
  /// 1: the association table pairs the source container with the receiving one.
  virtual int IsContainerMappingActivated() const { return 1; }
  /// 1: the copies of components are recorded in the table with their sources.
  virtual int IsAddFeatureMappingActivated() const { return 1; }
  /// 1: copies are made and completed by the `Create` and `Update` of the container that receives them.
  virtual int IsNewCCPActivated() const { return 1; }

  /// The features of `container` that the list holds, in order; `formatName` is the format of the operation,
  /// which this modeler does not distinguish.
  static QORListValQORISpecObject_var SpecBoundaryConvert(const QORListValQORBaseUnknown_var& objects,
                                                          QORBaseUnknown* container, const char* formatName);
  /// Closes the clipboard that the last extraction made, when one is open.
  static void CloseClipboard();

 protected:
  /// The container's own format, null when not registered.
  const QORFormat* OwnFormat() const;
};

/// Hears of the copies that a paste made, before they are completed: the receiving container and the table
/// that pairs each pasted object with its copy.
using QORPasteCopiesListener = std::function<void(QORBaseUnknown* container, const QORBaseUnknown_Associations&)>;
/// Makes `listener` hear of the copies of every paste from now on (none when empty); returns the listener it
/// replaces. The command that runs a paste listens for its time.
QORPasteCopiesListener QORSetPasteCopiesListener(QORPasteCopiesListener listener);

/// Declares the document that the copy under way comes from (null for none); the host keeps it until the
/// next copy declares another.
void QORSetSourceDocument(QORBaseUnknown* document);
/// The document declared by the last copy, while it lives.
QORBaseUnknown_var QORGetSourceDocument();
