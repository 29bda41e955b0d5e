#pragma once
// The import behaviour of a 3D geometrical element whose result is copied from an element of another
// part (or of its own): the queries of its link, its synchronisation with its source, the breaking of
// the link and the element that shape features built on it depend on.
//
// An extension of the late type "GeometricalElement3D", offered only on features that are imports (their
// "FromExternalSpecification" holds a value).

#include "Host/Modeler/Bodies/QORIShapeDependent.h"
#include "Host/Modeler/Colors/QORIZviBRepAttributeSynchronize.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Modeler/Import/QORIZviMechanicalImportApplicative.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"

class QORMf3DGeometricalImport : public QORMfGeometricalElementImport,
                                 public QORIMechanicalImport,
                                 public QORIZviBRepAttributeSynchronize,
                                 public QORIZviMechanicalImportApplicative,
                                 public QORIShapeDependent {
  QOR_CLASS(QORMf3DGeometricalImport);

 public:
  QORBaseUnknown_var GetRelayFeature() override { return QORMfGeometricalElementImport::GetRelayFeature(); }
  QORBaseUnknown_var GetProductInWork() override { return QORMfGeometricalElementImport::GetProductInWork(); }
  QORBaseUnknown_var GetSourceProduct() override { return QORMfGeometricalElementImport::GetSourceProduct(); }
  int IsResultSynchronized() override { return QORMfGeometricalElementImport::IsResultSynchronized(); }
  QORISpecObject_var GetSelectedFeatureInSourceProduct() override {
    return QORMfGeometricalElementImport::GetSelectedFeatureInSourceProduct();
  }
  int IsAContextualImport() override { return QORMfGeometricalElementImport::IsAContextualImport(); }
  void ForceLoad() override { QORMfGeometricalElementImport::ForceLoad(); }
  HRESULT GetBRepAttributeStatus(int& status) override {
    return QORMfGeometricalElementImport::GetBRepAttributeStatus(status);
  }
  HRESULT SynchronizeBRepAttributes() override { return QORMfGeometricalElementImport::SynchronizeBRepAttributes(); }

  HRESULT SetApplicativeId(const GUID& identifier) override {
    return QORMfGeometricalElementImport::SetApplicativeId(identifier);
  }
  HRESULT SetPointedElementClientId(const QORUnicodeString& client) override {
    return QORMfGeometricalElementImport::SetPointedElementClientId(client);
  }
  HRESULT GetPointedElement(QORBaseUnknown_var& element) override {
    return QORMfGeometricalElementImport::GetPointedElement(element);
  }
  HRESULT IsPointedElementLoaded(bool& loaded) override {
    return QORMfGeometricalElementImport::IsPointedElementLoaded(loaded);
  }
  HRESULT LoadPointedElement() override { return QORMfGeometricalElementImport::LoadPointedElement(); }
  HRESULT GetSourceProduct(QORBaseUnknown_var& product) override {
    return QORMfGeometricalElementImport::GetSourceProduct(product);
  }
  /// Breaks the link for the application whose identifier the import accepts only.
  HRESULT BreakImportLink(const GUID& identifier) override;

  /// Rebuilds the result from its source when the import is not in step with it and its link is active,
  /// then stamps the input with the source's state.
  void SynchronizeResult(int force) override;
  /// Takes the import out of its tool's list of imports, then breaks its link.
  HRESULT BreakImportLink() override;
  HRESULT GetReferenceShape(QORBaseUnknown_var& reference) override;

  /// Puts the update-with-synchro-setting modification into the import's algorithm configuration.
  HRESULT AddSoftModificationForUpdateSynchroSetting();
  /// 1 when the object is a specification whose "FromExternalSpecification" holds a value.
  static int IsImportFeature(QORBaseUnknown* object);

  /// Rebuilds the result of an import that reaches its source directly.
  void SynchronizeResultOfImport(int force);
  /// Rebuilds the result of an import that reaches its source through a product context.
  void SynchronizeResultOfContextualImport(int force);
  /// Synchronises each per-view feature of the import with the tool's per-view source; E_FAIL when the
  /// tool offers no both views, the counts differ or a view could not be copied.
  HRESULT SynchronizeBothViews(const QORBaseUnknown_var& tool, const QORMathTransformation& transformation, int force);
  /// Takes the name of the publication the import points at; 1 when there is no name to take, E_FAIL
  /// when it points at no publication.
  HRESULT UpdateNameFromPublication();
  /// 1 when the input points at an input of a product context.
  int HasProductContextInput();
  /// Writes the name taken at synchronisation into the feature's property "ZV_NameFromSynchro".
  static void SetNameFromSynchroProperty(const QORISpecObject_var& feature, const QORUnicodeString& value);

 private:
  /// The source at the time of the stamp, and the stamp itself, written into "_RefUpdateStamp".
  void StampReference();
  /// Step of the synchronisation asked by the input's update event: records it in the configuration.
  void RecordUpdateFromSynchroSetting();
  /// Brings the input's pointed object up to date when it is a plain feature.
  void UpdatePointedObject();
  void NotifySynchronised();
  void CopyPolarityOfSource();
  /// Raises the missing-reference error, with the input's stamp set to 0 first.
  [[noreturn]] void RaiseMissingReference();
  /// Copies one source element into the result under the option, inside the configuration's bracket; a
  /// relimited copy takes the debug relimitation box, any other copies the whole element.
  void CreateResultFromElement(const QORBaseUnknown_var& element, const QORMathTransformation& transformation,
                               int option, bool relimited = false);
  /// A contextual import whose connector reaches no element: bare kernel geometry is copied into place, and
  /// where the connector reaches nothing its last publication may stand for it; otherwise the reference is
  /// missing.
  void SynchronizeWithoutElement(const QORBaseUnknown_var& connected, const QORMathTransformation& transformation,
                                 int option);
  /// Replaces the result by a copy of bare kernel geometry under the transformation; false when the part's
  /// body factory makes no body of it.
  bool CopyConnectedGeometry(const QORBaseUnknown_var& geometry, const QORMathTransformation& transformation);
  /// Copies one per-view source into its per-view import feature, which is then marked up to date; false,
  /// and left as it was marked, when nothing could be copied.
  bool CopyView(const QORISpecObject_var& target, const QORBaseUnknown_var& source,
                const QORMathTransformation& transformation, int force);
  /// The first body the mechanical tool gives in the view; null with none.
  QORBaseUnknown_var FirstResultOfTool(const QORBaseUnknown_var& tool, const QORUnicodeString& view);
  /// Replaces the result by an empty body, for a tool that gives nothing to copy.
  void CreateEmptyResult();
  QORUnicodeString ViewOfInput();
  /// The option of a contextual synchronisation: that of `force`, or a replace once when the input asks it.
  int ContextualOption(int force);
  /// The source product's position relative to the product in work, after the positioning matrix when the
  /// level asks it.
  QORMathTransformation ContextualTransformation();
  /// A mechanical tool stands for its first result in the input's view. True when that leaves nothing more to
  /// do: the tool was synchronised view by view, or gives nothing and the result was made empty.
  bool SynchronizedThroughTool(QORBaseUnknown_var& element, const QORMathTransformation& transformation, int force);

  /// Set by a synchronisation whose copy built nothing: the input then keeps its former stamp, so that the
  /// import still reads as out of step with its source.
  bool _rebuildFailed = false;
};

/// The precondition of the import interfaces: 1 only on import features, and for the applicative interface
/// only on imports of an element of another document.
int QORMf3DGeometricalImportPreCond(QORBaseUnknown* object, const QORIID& iid);
/// The precondition of the shape dependency: 1 only on import features.
int QORMfShapeDependentPreCond(QORBaseUnknown* object, const QORIID& iid);
