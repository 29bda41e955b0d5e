#pragma once
// The part's manager of imported specifications. For a selection made in another part, another product or
// this part itself, given as the path from the top of the tree down to the selected leaf, it tells whether
// the selection must be imported into the part of a destination, whether a planned import is valid (with the
// user's message when it is not), and makes the import. It also trims selection paths to the feature that
// offers a wanted interface, turns a selected sub-element into a feature, and checks that a selection made in
// the part itself may be used at the destination's place in the part's order.
//
// An extension of the late type "MechanicalPart". It keeps nothing: the part's container and its factories
// are asked for at each call, since a handle on the container would keep the part alive.

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Modeler/GeometricalElements/QORIDatumFactory.h"
#include "Host/Modeler/Import/QORISpecImportManager.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORZvrBrepFtr/QORIZviBrepFtrContract.h"

class QORMfSpecImportManager : public QORISpecImportManager {
  QOR_CLASS(QORMfSpecImportManager);

 public:
  int IsImportable(const QORPathElement* selection, const QORPathElement* destination) override;
  /// A missing selection is a fault of the caller, raised as a failed assertion.
  HRESULT SetSelectionWorkMode(const QORPathElement* selection, const QORUnicodeString& mode) override;
  HRESULT CheckImport(const QORPathElement* selection, const QORPathElement* destination, const char* interfaceName,
                      int linkMode, QORUnicodeString& message) override;
  HRESULT GetImportPosition(const QORPathElement* selection, const QORPathElement* destination,
                            QORMathTransformation& transformation) override;
  QORBaseUnknown_var GetImportedBody(const QORPathElement* selection, const QORPathElement* destination) override;
  /// The part's current feature is the same afterwards.
  QORPathElement_var ImportSelection(const QORPathElement* selection, const QORPathElement* destination,
                                     const char* interfaceName, int linkMode, QORUnicodeString& message,
                                     int* created) override;
  int CompareSelectionPaths(const QORPathElement* first, const QORPathElement* second) override;
  HRESULT CheckSelectionInPart(QORPathElement* selection, const char* interfaceName, void* unused,
                               const QORPathElement* destination, QORPathElement_var& result,
                               QORUnicodeString& message) override;
  HRESULT TrimSelectionPath(QORPathElement* path, const char* interfaceName) override;
  /// A publication mode of -1 is read from the settings, 0 trims always, 1 only a published feature.
  HRESULT TrimSelectionPath(QORPathElement* path, const char* interfaceName, int publicationMode) override;

  /// The path of the feature made from the selected sub-element (or the path itself when its leaf is a
  /// feature); null, with the message "!" when none was given, when nothing could be made.
  QORPathElement_var FeaturizeSelection(const QORPathElement* path, std::uint32_t flags, int option,
                                        QORUnicodeString& message,
                                        const QORIZviBrepFtrContract_var& brepFeatureContract,
                                        const QORIZviContract_var& contract);
  QORPathElement_var FeaturizeSelection(const QORPathElement* path, std::uint32_t flags, int option,
                                        const QORIZviBrepFtrContract_var& brepFeatureContract,
                                        const QORIZviContract_var& contract);

 private:
  // The part and what its container makes; empty when the extended object is no feature.
  QORISpecObject_var Part() const;
  QORIContainer_var Container() const;
  QORIMfInternalImportFactory_var ImportFactory() const;
  QORIDatumFactory_var DatumFactory() const;

  // Publications.
  static void ResolvePublicationMode(int linkMode, int& publicationMode);
  bool IsPublishedForLink(const QORBaseUnknown_var& object, int linkMode, const QORPathElement* path,
                          int& publicationMode) const;
  /// Whether a product from `product` up to its root publishes a connector that designates the object.
  static bool IsPublishedThroughConnector(const QORBaseUnknown_var& object, const QORIProduct_var& product);
  /// Whether the object is published; when it is not, `status` 1 tells that its one cell is, -1 that the
  /// feature of its cell is, 0 neither.
  bool GetPublicationStatus(const QORBaseUnknown_var& object, int linkMode, const QORPathElement* path,
                            int& publicationMode, int& status) const;
  /// A copy of the path, trimmed with the publication mode read from the settings.
  QORPathElement_var CloneAndTrimSelection(const QORPathElement* path, const char* interfaceName);
  /// 0 when the leaf, a sub-element of a feature that offers the interface, was removed; 1 when the path
  /// is left as it was; E_FAIL without path.
  HRESULT TrimSubElementLeaf(QORPathElement* path, const char* interfaceName) const;

  // The check and the import.
  struct Contexts;
  Contexts ComputeContexts(const QORPathElement* selection, const QORPathElement* destination,
                           const char* interfaceName, int linkMode, QORUnicodeString& message);
  HRESULT CheckInContext(const Contexts& contexts, const char* interfaceName, int linkMode, QORUnicodeString& message);
  HRESULT CheckWithoutContext(const Contexts& contexts, const QORPathElement* selection, const char* interfaceName,
                              int linkMode, QORUnicodeString& message);
  HRESULT DryRun(const Contexts& contexts, const QORBaseUnknown_var& selected, const char* interfaceName, int linkMode,
                 QORUnicodeString& message);
  QORBaseUnknown_var CreateImported(const Contexts& contexts, const char* interfaceName, int linkMode,
                                    QORUnicodeString& message, int* created);
  QORBaseUnknown_var CreateByDatumFactory(const Contexts& contexts, const QORBaseUnknown_var& selected,
                                          const char* interfaceName, int linkMode, int* created);

  // The selection made in the part.
  static HRESULT ReadSelectionSettings(int& notDrawn, int& future, int& inPartSelection);
  HRESULT CheckOrderOfSelection(const QORBaseUnknown_var& element, const QORPathElement* destination, int notDrawn,
                                int future, int inPartSelection, QORUnicodeString& message);
  QORISpecObject_var FeaturizeLeaf(const QORPathElement* path, const QORBaseUnknown_var& leaf, std::uint32_t flags,
                                   int option, const QORIZviBrepFtrContract_var& brepFeatureContract,
                                   const QORIZviContract_var& contract);
  static HRESULT CreateContractFeature(std::uint32_t flags, int option, const QORBaseUnknown_var& leaf,
                                       QORISpecObject_var& feature);
};
