#pragma once
// Movable contents made from features, merging those that can travel together, and their checks before a
// move.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/TreeEditing/QORZviDestination.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrServices/QORZviMovableContent.h"

using QORListValQORZviMovableContent_var = QORList<QORZviMovableContent_var>;

class QORZviMovableContentServices {
 public:
  QORZviMovableContentServices() = delete;

  /// A content of the feature alone, nested in a content of its father when it has one: S_OK when made.
  static HRESULT CreateMovableContent(const QORBaseUnknown_var& feature, const QORZviDestination* destination,
                                      QORZviMovableContent_var& content);
  /// One content per group of features that travel together: a feature joins the first content that
  /// accepts it where that content goes, else gets its own. S_OK when at least one content was made.
  static HRESULT CreateMovableContents(const QORListValQORBaseUnknown_var& features,
                                       const QORZviDestination* destination,
                                       QORListValQORZviMovableContent_var& contents);
  /// The same without asking the destination.
  static HRESULT CreateMovableContents(const QORListValQORISpecObject_var& features,
                                       const QORZviDestination* destination,
                                       QORListValQORZviMovableContent_var& contents);
  /// Drops the contents: S_OK when at least one was held.
  static HRESULT ResetMovableContents(QORListValQORZviMovableContent_var& contents);
  /// No content nested under, or holding, a private set, an annotation, a knowledge or a functional element.
  static HRESULT ValidateMovableContents(const QORListValQORZviMovableContent_var& contents);

 private:
  /// A feature that a move may not carry: a private set, an annotation, a knowledge or a functional element.
  static bool IsUnmovable(const QORBaseUnknown_var& object);
  static HRESULT ValidateDirectParents(const QORListValQORZviMovableContent_var& contents);
  static HRESULT ValidateMovableLists(const QORListValQORZviMovableContent_var& contents);
  static HRESULT CreateMerged(const QORListValQORBaseUnknown_var& features, const QORZviDestination* destination,
                              bool checkDestination, QORListValQORZviMovableContent_var& contents);
};
