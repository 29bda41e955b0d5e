#pragma once
// The part container's import factory. A caller hands it a selection, as the path from the root of the
// product or document structure down to the selected object, with the name of the interface under which
// the object was selected, and the path of the place where the import goes. The factory checks the
// selection, reuses an import that already brings in the same element into the same context, or chooses
// the kind of the new feature from the kind of source, creates it, computes its result, links it to its
// source and puts it into the part.
//
// An extension of the late type "QORPrtCont"; it keeps no data of its own.

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/Import/QORIMechanicalImportFactory.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"

class QORMfImportFactory : public QORIMechanicalImportFactory, public QORIMfInternalImportFactory {
  QOR_CLASS(QORMfImportFactory);

 public:
  // QORMfImportFactory.cpp: the entry points of the import factory.
  QORISpecObject_var CreateImport(const QORPathElement* source, const char* typeName, const QORPathElement* target,
                                  int* created) override;
  QORISpecObject_var CreateImportWithoutLink(const QORPathElement* source, const char* typeName,
                                             const QORPathElement* target, int* created) override;
  QORISpecObject_var FindExistingImport(const QORPathElement* source) override;
  QORISpecObject_var CreateImport(const QORPathElement* source, const char* typeName, int bodyOption,
                                  const QORPathElement* target, int* created) override;

  // QORMfImportFactorySubElements.cpp: imports of what is smaller or other than a whole geometrical element.
  QORISpecObject_var CreateImportFromBRep(const QORPathElement* source, int linkMode,
                                          const QORPathElement* target) override;
  QORISpecObject_var CreateImportFromGeometry(const QORPathElement* source, int linkMode,
                                              const QORPathElement* target) override;
  QORBody_var CreatePositionedBody(const QORPathElement* source, const QORPathElement* target) override;
  HRESULT ReplaceImportSource(const QORISpecObject_var& import, const QORBaseUnknown_var& source,
                              int replaceFlag) override;
  /// The import of a feature access or of a public access.
  QORISpecObject_var CreateImportFromFeatureAccess(const QORPathElement* source, const QORPathElement* target,
                                                   int linkFlag);
  QORISpecObject_var CreateImportFromAccess(const QORPathElement* source, const QORPathElement* target, int linkFlag);

  // QORMfImportFactoryGeometricalElement.cpp: the main road of an import.
  QORISpecObject_var CreateImportFromGeometricalElement(const QORPathElement* source, int linkMode, int resultFlag,
                                                        const QORPathElement* target, int insertionFlag) override;

  // QORMfImportFactoryTools.cpp: the import of a whole body or geometrical set.
  QORISpecObject_var CreateImportFromTool(const QORPathElement* source, int linkMode, int viewOption,
                                          const QORPathElement* target, int bodyOption, int a, int b, int c,
                                          int d) override;
  QORISpecObject_var CreateImportFromTool(const QORPathElement* source, int linkMode, int viewOption,
                                          const QORPathElement* target) override;
  HRESULT ReportViewProperties(const QORISpecObject_var& import, const QORISpecObject_var& source, int viewPropertyMode,
                               int reportMode, int flag, int view) override;

  // QORMfImportFactoryType.cpp: the type of a new import feature and its instantiation.
  QORISpecObject_var CreateImportFeature(const QORPathElement* source, int linkMode,
                                         const QORPathElement* target) override;
  /// The new, empty feature whose type fits the source feature; null when none fits.
  QORISpecObject_var InstantiateImportType(const QORISpecObject_var& source);

  // QORMfImportFactoryInputs.cpp: the input through which an import keeps its link.
  QORISpecObject_var CreateContextualInput(const QORPathElement* source, const QORPathElement* target) override;
  QORIProduct_var GetCommonRootProduct(const QORPathElement* source, const QORPathElement* target) override;
  QORIProduct_var GetSpareProduct(const QORPathElement* target) override;
  QORIProduct_var GetSelectedProduct(const QORPathElement* source) override;
  QORMathTransformation ComputePositioning(const QORPathElement* source, const QORPathElement* target) override;
  QORISpecObject_var FindMfInputStartUp(const QORIContainer_var& container) override;
  QORISpecObject_var CreateMfInput(const QORBaseUnknown_var& pointed) override;
  QORISpecObject_var CreateDirectInput(const QORPathElement* source, const QORPathElement* target) override;
  /// A new link of the document that `inDocument` lives in to an element of another document, of the kind and
  /// role through which inputs reach their sources across documents; E_FAIL when that document has no link
  /// factory, else the factory's answer.
  static HRESULT LinkAcrossDocuments(QORILinkableObject* inDocument, const QORBaseUnknown_var& element,
                                     QORBaseUnknown_var& link);
  /// Makes the input, context and positioning of the import and links it to its source.
  HRESULT LinkImportToSource(const QORISpecObject_var& import, const QORPathElement* source,
                             const QORPathElement* target, const QORISpecObject_var& element);

  // QORMfImportFactorySelection.cpp: checks on a selection to import, and the search for an existing import.
  HRESULT CheckSelection(const QORPathElement* source, const QORPathElement* target, int linkMode) override;
  /// An import of the part that brings in the selected element, in the context of the target, already.
  QORISpecObject_var FindExistingImport(const QORPathElement* source, const QORPathElement* target);

  // QORMfImportFactoryContexts.cpp: the contextual input of an import.
  /// The input through a product context of the part; `selected`, when linkable, is the object it points at.
  QORISpecObject_var CreateContextualInput(const QORPathElement* source, const QORPathElement* target,
                                           const QORBaseUnknown_var& selected);

 private:
  // QORMfImportFactorySubElements.cpp
  /// Makes the import's result again from a new source, as a replace when the flag is set; 0 when nothing
  /// was built.
  int CopyFromReplacingSource(const QORISpecObject_var& import, const QORBaseUnknown_var& source, int replaceFlag);

  // QORMfImportFactory.cpp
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
  /// Reads every object that points at the import's input.
  static void WalkInputLinks(const QORISpecObject_var& feature);

  // QORMfImportFactoryInputs.cpp: inputs.
  QORISpecObject_var Part();
  /// The path of the part being edited, which stands for a missing target path.
  QORPathElement_var EditedPartPath();
  /// The object of the selection that an input links to.
  QORBaseUnknown_var LinkableOfSelection(const QORPathElement& source);
  /// The input of a source in the part's own document: the element itself, or the body around it.
  QORISpecObject_var CreateInternalInput(const QORPathElement* source);
  HRESULT AttachInputToImport(const QORISpecObject_var& import, const QORISpecObject_var& input,
                              const QORPathElement* source, int flatView);
  /// Gives the part its "ContextualPart" property, once.
  void MarkContextualPart();
  /// The part-infrastructure preference under which imports never make a product context.
  static bool DirectLinkPreferenceIsSet();

  // QORMfImportFactoryContexts.cpp: product contexts.
  /// The connector through which a context input reaches the selection, of the selected product.
  static QORBaseUnknown_var ConnectorOfSelection(const QORPathElement& source, const QORIProduct_var& selectedProduct,
                                                 const QORBaseUnknown_var& linkable);
  /// The number of the context of the part's product that stands for the spare product: an existing one, or
  /// one added; raises when the spare product conflicts with the contexts the part has.
  static int ContextFor(const QORIProduct_var& partProduct, const QORIProduct_var& spare,
                        const QORIProduct_var& selectedProduct);
  /// A new context input filed under the context and linked to the connector; raises when a step fails.
  static QORISpecObject_var MakeContextInput(const QORIProduct_var& partProduct, int context,
                                             const QORBaseUnknown_var& connector);

  // QORMfImportFactorySubElements.cpp: creation from B-rep selections, accesses and kernel geometry.
  /// Links a new import to its selection: through a product context only, or directly outside one.
  void LinkSelection(const QORISpecObject_var& feature, const QORPathElement* source, const QORPathElement* target,
                     bool contextualOnly);
  QORISpecObject_var CompleteAccessImport(const QORISpecObject_var& feature, const QORBaseUnknown_var& access,
                                          const QORPathElement* source, const QORPathElement* target,
                                          QORMfImportOptions option, int linkFlag);
  /// The kernel geometry nearest the leaf of the path.
  static QORBaseUnknown_var KernelGeometryOn(const QORPathElement& path);

  // QORMfImportFactoryTools.cpp: import of whole bodies and geometrical sets.
  /// A new body or set of the part of the source tool's kind; null for another kind of tool.
  QORISpecObject_var CreateToolLike(const QORISpecObject_var& sourceTool, int bodyOption);
  void ImportToolElement(const QORISpecObject_var& newTool, const QORISpecObject_var& sourceTool,
                         const QORBaseUnknown_var& element, const QORPathElement* source, int linkMode, int viewOption,
                         const QORPathElement* target, int a, int b, int c, int d);
  /// Links an import made in a new body to the source body rather than to its element.
  void LinkToSourceBody(const QORISpecObject_var& import, const QORPathElement* source, const QORPathElement* target,
                        int viewOption);
  HRESULT CreateBothViewsImport(const QORISpecObject_var& newTool, const QORPathElement* source, int linkMode,
                                const QORPathElement* target);
  void ComputeViewResult(const QORISpecObject_var& viewTarget, QORISpecObject_var viewSource,
                         const QORPathElement* source, const QORPathElement* target, int linkMode);

  // QORMfImportFactoryGeometricalElement.cpp: creation from a geometrical element.
  QORISpecObject_var MakeFeatureForElement(const QORPathElement* source, int linkMode, int resultFlag,
                                           const QORPathElement* target, const QORISpecObject_var& sourceFeature,
                                           const QORISpecObject_var& element, const QORBody_var& sourceBody,
                                           bool& computeResult);
  void ComputeResult(const QORISpecObject_var& feature, QORISpecObject_var sourceFeature, const QORPathElement* source,
                     const QORPathElement* target, int linkMode);
  void RemoveHalfMade(const QORISpecObject_var& feature);
  void Insert(const QORISpecObject_var& feature);

  // QORMfImportFactoryType.cpp: type choice.
  QORISpecObject_var InstantiateStartUp(const char* name, const QORISpecObject_var& source);
  QORISpecObject_var InstantiatePointCloud(const QORISpecObject_var& source);
  QORISpecObject_var InstantiateAxisSystem();
};
