#pragma once
// What one import feature tells of its link: its input, the element and product it points at, the tool it
// was made with, how its copy is placed, what its source is called, whether it is in step with that
// source and whether the colours and attributes it carries over still are, and the breaking of the link.
//
// The import feature's extension derives from it, so an instance always stands on one import feature:
// the object it extends.

#include "Host/Features/QORISpecObject.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORGuid.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORIMfImport.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"

class QORMfGeometricalElementImport : public QORIMechanicalImportInternal, public QORIMfImport {
 public:
  QORBaseUnknown_var GetRelayFeature() override;
  /// The context that the input's context input stands for, or the part's own product.
  QORBaseUnknown_var GetProductInWork() override;
  /// The product of the relay's connector; raises when the feature is no import.
  QORBaseUnknown_var GetSourceProduct() override;
  HRESULT GetSourceProduct(QORBaseUnknown_var& product);
  int IsImported() override;
  int IsResultSynchronized() override;
  /// The synchronised status by time stamps, for inputs that keep no reference stamp.
  virtual int IsResultSynchronizedOldVersion();
  QORISpecObject_var ImportedFrom() override;
  /// What the import points at, given only to a caller whose applicative identifier the import accepts, or
  /// whose client identifier the host accepts for the element; E_FAIL, and nothing, to any other.
  virtual HRESULT GetPointedElement(QORBaseUnknown_var& element);
  QORISpecObject_var DirectlyImportedFrom() override;
  QORISpecObject_var GetSelectedFeatureInSourceProduct() override;
  int IsAContextualImport() override;
  int IsInternal() override;

  /// The tool through which a body was imported: the first exporter pointing at the import whose list of
  /// imports starts with it; null otherwise.
  QORISpecObject_var ImportedWithTheTool();
  /// The transformation stored in "PositioningMatrix"; the identity without one.
  QORMathTransformation GetPositioningMatrix();

  /// The light access of the last publication of the relay's connector; null without connector or
  /// publication, or when the publication gives no access.
  QORIZviAccess_var GetZviAccessFromConnector();

  HRESULT GetNameOfReference(QORUnicodeString& name) override;
  HRESULT IsAssociatedWithPublishedObject(bool& associated) override;

  /// Asks the import's link for its element with loading, through the inner link when there is one.
  void ForceLoad() override;
  /// S_FALSE when the pointed element is at hand already; else loads it as ForceLoad does: S_OK when it came,
  /// E_FAIL when it did not.
  HRESULT LoadPointedElement();
  /// Whether the document of the pointed element is loaded; E_FAIL when the link names no document.
  HRESULT IsPointedElementLoaded(bool& loaded);

  /// Presents an applicative identifier; it is kept even when the import refuses it (E_FAIL).
  HRESULT SetApplicativeId(const GUID& identifier);
  /// Presents a client identifier, kept only when the host accepts it for the element the import copies.
  HRESULT SetPointedElementClientId(const QORUnicodeString& client);

  /// Turns the import into an element without link, moved into the part's set of isolated references
  /// when it lay in the body for external references; always S_OK.
  HRESULT BreakLink();
  /// Changes the link of a contextual import into a direct link across documents, of kind "RefRef";
  /// E_FAIL for an import that is not contextual.
  HRESULT ChangeLinkType();

  /// The element whose state the import follows; `throughTool` is set to 1 when it was found through the
  /// import's tool and differs from the element directly imported.
  void GetReferenceForSynchronizedStatus(QORBaseUnknown_var& reference, int& throughTool);
  /// Marks the import for rebuild.
  void PropagateModification();

  /// Whether the colours and attributes that the import's faces and edges carry are those its source gives
  /// them now, from the stamp of their last synchronisation, the changes of the source since then and which
  /// of them each side holds.
  HRESULT GetBRepAttributeStatus(int& status) override;
  /// Carries the source's colours and attributes onto the import again and stamps them with the state of the
  /// source's part; E_FAIL, after a breadcrumb, at the first step that fails.
  HRESULT SynchronizeBRepAttributes() override;

 protected:
  /// The import feature this instance stands on.
  QORISpecObject_var Feature() const;
  /// The import's input: the value of its "FromExternalSpecification"; null when none.
  QORISpecObject_var Input() const;
  /// What the input points at through its "PrdInput"; null when none.
  QORBaseUnknown_var Pointed() const;

 private:
  /// The synchronised status that a context input or a link across documents gives by its own state: 1 up to
  /// date, 0 not, 2 for a link whose target cannot be reached while IRD_QORPARTR14 is on.
  static int StatusOfLinkInput(const QORBaseUnknown_var& pointed);
  void MoveIntoIsolatedReferences(const QORISpecObject_var& moving);
  /// Takes the former context input of a link changed into a direct one out of the contexts of the part's
  /// product.
  static void LeaveContexts(const QORISpecObject_var& part, const QORISpecObject_var& contextInput);
  /// The link that reaches the pointed element: the inner link of a context input or of a link across
  /// documents, else the import's own; null when the import offers no link.
  QORIExternalLink_var LinkToTarget();
  /// The element the import's link gives with loading; null when none came.
  QORBaseUnknown_var LoadThroughLink();

  GUID applicativeId_{};
  QORUnicodeString pointedElementClientId_;
};
