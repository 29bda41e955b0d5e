#pragma once
// The part container's own import factory, for the other import code and for copy and paste: creations by
// kind of source, the input, context and positioning of an import, and the checks that come before.

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Visualization/QORPathElement.h"

class QORIMfInternalImportFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfInternalImportFactory);

 public:
  virtual QORISpecObject_var CreateImportFromBRep(const QORPathElement* source, int linkMode,
                                                  const QORPathElement* target) = 0;
  virtual QORISpecObject_var CreateImportFromGeometry(const QORPathElement* source, int linkMode,
                                                      const QORPathElement* target) = 0;
  /// Link mode 0 copies, 1 links, 2 links and accepts a body that publishes elements; with `resultFlag` the
  /// result is computed, with `insertionFlag` 1 the feature is put into a body or set of the part.
  virtual QORISpecObject_var CreateImportFromGeometricalElement(const QORPathElement* source, int linkMode,
                                                                int resultFlag, const QORPathElement* target,
                                                                int insertionFlag) = 0;
  /// The import of a whole body or geometrical set: the new body or set.
  virtual QORISpecObject_var CreateImportFromTool(const QORPathElement* source, int linkMode, int viewOption,
                                                  const QORPathElement* target, int bodyOption, int a, int b, int c,
                                                  int d) = 0;
  virtual QORISpecObject_var CreateImportFromTool(const QORPathElement* source, int linkMode, int viewOption,
                                                  const QORPathElement* target) = 0;
  /// A new, empty feature of the type that fits the source.
  virtual QORISpecObject_var CreateImportFeature(const QORPathElement* source, int linkMode,
                                                 const QORPathElement* target) = 0;
  /// The input of the import of the selection through a product context of the part.
  virtual QORISpecObject_var CreateContextualInput(const QORPathElement* source, const QORPathElement* target) = 0;
  /// The product at the top of both paths when the selection lies in another part than the target.
  virtual QORIProduct_var GetCommonRootProduct(const QORPathElement* source, const QORPathElement* target) = 0;
  /// The product of the target path (the edited part's path for none), and that of the selection.
  virtual QORIProduct_var GetSpareProduct(const QORPathElement* target) = 0;
  virtual QORIProduct_var GetSelectedProduct(const QORPathElement* source) = 0;
  /// The transformation that places the selection in the target.
  virtual QORMathTransformation ComputePositioning(const QORPathElement* source, const QORPathElement* target) = 0;
  virtual QORISpecObject_var FindMfInputStartUp(const QORIContainer_var& container) = 0;
  /// S_OK when the selection may be imported; raises when it is refused, E_FAIL for a missing path.
  virtual HRESULT CheckSelection(const QORPathElement* source, const QORPathElement* target, int linkMode) = 0;
  /// An import of the part that brings in the selected element already, or null.
  virtual QORISpecObject_var FindExistingImport(const QORPathElement* source) = 0;
  virtual QORISpecObject_var CreateMfInput(const QORBaseUnknown_var& pointed) = 0;
  virtual QORBody_var CreatePositionedBody(const QORPathElement* source, const QORPathElement* target) = 0;
  virtual QORISpecObject_var CreateDirectInput(const QORPathElement* source, const QORPathElement* target) = 0;
  /// Links the import to a new source, a feature or a sub-element of one, and copies its result anew.
  virtual HRESULT ReplaceImportSource(const QORISpecObject_var& import, const QORBaseUnknown_var& source,
                                      int replaceFlag) = 0;
  /// The import of the selection under the interface of the name `typeName`; `created`, when given,
  /// receives 1 for a new import and 0 for an existing one.
  virtual QORISpecObject_var CreateImport(const QORPathElement* source, const char* typeName, int bodyOption,
                                          const QORPathElement* target, int* created) = 0;
  /// Copies the graphic properties and attributes of the source's result onto the import.
  virtual HRESULT ReportViewProperties(const QORISpecObject_var& import, const QORISpecObject_var& source,
                                       int viewPropertyMode, int reportMode, int flag, int view) = 0;
};
using QORIMfInternalImportFactory_var = QORHandle<QORIMfInternalImportFactory>;
