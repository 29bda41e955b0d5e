#pragma once
// The product context of an import. An element selected in another part of an assembly comes as a path
// from the top of the product structure down to the element, and the part being edited is known by the
// path of the active object; a contextual link is expressed from a product context the two share. The
// services decide whether a link is kept at all, check that a selection can be used in the active context
// (several instances of the edited part may be loaded at once), and build the paths in that context.
//
// As an extension of the part, the class answers the context manager of the public interfaces.

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/Import/QORIZviContextManager.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORMfContextServices : public QORIZviContextManager {
  QOR_CLASS(QORMfContextServices);

 public:
  HRESULT GetContextPath(const QORPathElement* source, const QORPathElement* target, int mode, int& index,
                         QORPathElement_var& contextual, QORPathElement_var& targetContext,
                         QORUnicodeString& message) override;

  /// 1 when an import made in the mode keeps its link: mode 1 always, -1 as the part-infrastructure
  /// settings say, any other never.
  static int IsLinkWithContext(const QORBaseUnknown_var& object, int mode);
  /// Non-zero when the selected element can be used in the context of the active path. `index` is set to
  /// the instance of the edited part's reference through which it is reached (0 when none need be
  /// chosen); when several instances are loaded, `message` tells which products were tried.
  static int IsValidElemForCtx(const QORPathElement* active, const QORPathElement* selected, int& index,
                               QORUnicodeString& message);
  /// The source in its context, or null when no valid context exists; fills the target context path. A
  /// source that keeps no link, or that no product context needs, comes back as a copy of its own path.
  static QORPathElement_var ComputeContextPath(const QORIContainer_var& container, const QORPathElement* source,
                                               const QORPathElement* target, int linkMode, int& index,
                                               QORPathElement_var& targetContext, QORUnicodeString& message);
  /// Fills `context` with the path from the top of `root`'s occurrence down to what follows the path's first
  /// product. E_FAIL for a missing argument or a path without product.
  static HRESULT BuildContextPath(const QORPathElement* path, const QORIProduct_var& root, QORPathElement* context);
  /// Fills `context` with the path seen through instance `index` of the active product's reference.
  static HRESULT BuildContextPathByIndex(const QORPathElement* target, const QORPathElement* path, int index,
                                         QORPathElement* context);

 private:
  static QORPathElement_var ContextPathByIndex(const QORPathElement* source, const QORPathElement* target, int index,
                                               QORPathElement_var& targetContext);
  static QORPathElement_var ContextPathByAncestor(const QORPathElement* source, const QORPathElement* target,
                                                  QORPathElement_var& targetContext);
  static QORPathElement_var ContextPathByDocument(const QORPathElement* source, const QORPathElement* target,
                                                  QORPathElement_var& targetContext);
  static QORPathElement_var ContextPathUnder(const QORIProduct_var& root, const QORPathElement* source,
                                             const QORPathElement* target, QORPathElement_var& targetContext);
};
