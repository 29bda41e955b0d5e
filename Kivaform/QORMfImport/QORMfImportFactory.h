#pragma once
// The part container's import factory. A caller hands it a selection, as the path from the root of the
// product or document structure down to the selected object, with the name of the interface under which
// the object was selected, and the path of the place where the import goes. The factory checks the
// selection, reuses an import that already brings in the same element into the same context, or chooses
// the kind of the new feature from the kind of source, creates it, computes its result, links it to its
// source and puts it into the part.
//
// An extension of the late type "QORPrtCont"; it keeps no data of its own.

#include "Host/Modeler/QORIMechanicalImportFactory.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"

class QORMfImportFactory : public QORIMechanicalImportFactory, public QORIMfInternalImportFactory {
  QOR_CLASS(QORMfImportFactory);

 public:
  QORISpecObject_var CreateImport(const QORPathElement* source, const char* typeName, const QORPathElement* target,
                                  int* created) override;
  QORISpecObject_var CreateImportWithoutLink(const QORPathElement* source, const char* typeName,
                                             const QORPathElement* target, int* created) override;

  QORISpecObject_var CreateImportFromBRep(const QORPathElement* source, int linkMode,
                                          const QORPathElement* target) override;
  QORISpecObject_var CreateImportFromGeometry(const QORPathElement* source, int linkMode,
                                              const QORPathElement* target) override;
  QORISpecObject_var CreateImportFromGeometricalElement(const QORPathElement* source, int linkMode, int resultFlag,
                                                        const QORPathElement* target, int insertionFlag) override;
  QORISpecObject_var CreateImportFromTool(const QORPathElement* source, int linkMode, int viewOption,
                                          const QORPathElement* target, int bodyOption, int a, int b, int c,
                                          int d) override;
  QORISpecObject_var CreateImportFromTool(const QORPathElement* source, int linkMode, int viewOption,
                                          const QORPathElement* target) override;
  QORISpecObject_var CreateImportFeature(const QORPathElement* source, int linkMode,
                                         const QORPathElement* target) override;
  QORISpecObject_var CreateContextualInput(const QORPathElement* source, const QORPathElement* target) override;
  QORISpecObject_var GetCommonRootProduct(const QORPathElement* source, const QORPathElement* target) override;
  QORISpecObject_var GetSpareProduct(const QORPathElement* target) override;
  QORISpecObject_var GetSelectedProduct(const QORPathElement* source) override;
  QORMathTransformation ComputePositioning(const QORPathElement* source, const QORPathElement* target) override;
  QORISpecObject_var FindMfInputStartUp(const QORIContainer_var& container) override;
  HRESULT CheckSelection(const QORPathElement* source, const QORPathElement* target, int linkMode) override;
  QORISpecObject_var FindExistingImport(const QORPathElement* source) override;
  QORISpecObject_var CreateMfInput(const QORBaseUnknown_var& pointed) override;
  QORBody_var CreatePositionedBody(const QORPathElement* source, const QORPathElement* target) override;
  QORISpecObject_var CreateDirectInput(const QORPathElement* source, const QORPathElement* target) override;
  HRESULT ReplaceImportSource(const QORISpecObject_var& import, const QORISpecObject_var& source,
                              int replaceFlag) override;
  QORISpecObject_var CreateImport(const QORPathElement* source, const char* typeName, int bodyOption,
                                  const QORPathElement* target, int* created) override;
  HRESULT ReportViewProperties(const QORISpecObject_var& import, const QORISpecObject_var& source, int viewPropertyMode,
                               int reportMode, int flag, int view) override;

  /// An import of the part that brings in the selected element, in the context of the target, already.
  QORISpecObject_var FindExistingImport(const QORPathElement* source, const QORPathElement* target);
  /// The new, empty feature whose type fits the source feature; null when none fits.
  QORISpecObject_var InstantiateImportType(const QORISpecObject_var& source);
  /// The import of a feature access or of a public access.
  QORISpecObject_var CreateImportFromFeatureAccess(const QORPathElement* source, const QORPathElement* target,
                                                   int linkFlag);
  QORISpecObject_var CreateImportFromAccess(const QORPathElement* source, const QORPathElement* target, int linkFlag);
  /// Makes the input, context and positioning of the import and links it to its source.
  HRESULT LinkImportToSource(const QORISpecObject_var& import, const QORPathElement* source,
                             const QORPathElement* target, const QORISpecObject_var& element);

 private:
  /// The part's feature container, which this factory extends.
  QORIContainer_var Container();
  /// One creation of the public CreateImport, chosen by the type name; null when the name has none.
  QORISpecObject_var DispatchLinked(const QORPathElement* source, const char* typeName, int bodyOption,
                                    const QORPathElement* target);
  QORISpecObject_var DispatchWithoutLink(const QORPathElement* source, const char* typeName,
                                         const QORPathElement* target);
  /// Runs a creation; a host error other than an import-creation error comes out as one, with its text.
  template <class Creation>
  QORISpecObject_var Guarded(Creation&& creation);
  /// The steps that close a creation: update, notification and the walk of the input's links.
  static void Complete(const QORISpecObject_var& feature, bool dump);

  // Creation from a geometrical element.
  QORISpecObject_var MakeFeatureForElement(const QORPathElement* source, int linkMode, int resultFlag,
                                           const QORPathElement* target, const QORISpecObject_var& sourceFeature,
                                           const QORBody_var& sourceBody, bool& computeResult);
  void ComputeResult(const QORISpecObject_var& feature, QORISpecObject_var sourceFeature, const QORPathElement* source,
                     const QORPathElement* target, int linkMode);
  void RemoveHalfMade(const QORISpecObject_var& feature);
  void Insert(const QORISpecObject_var& feature);

  // Type choice.
  QORISpecObject_var InstantiateStartUp(const char* name, const QORISpecObject_var& source);
  QORISpecObject_var InstantiatePointCloud(const QORISpecObject_var& source);
  QORISpecObject_var InstantiateAxisSystem();
};
