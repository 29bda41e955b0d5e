#pragma once
// The place of a user feature in its body's chain of shapes, when it is a solid feature ("UdfShapeFeature"
// not 0): it takes in the result of the shape before it through its in plug ("UdfShapeIn") and gives out,
// through its out plug ("UdfShapeOut"), the result of the member that makes its solid. What it takes in,
// it hands on to the members that take in from outside it, so that they build on the shape before it,
// whoever plugs its in plug anew. Such an instance is a solid.

#include "Host/Features/QORIInputLinkListener.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Runtime/QORMetaClass.h"

class QORUserFeatureShapeExt : public QORIShapeFeatureBody,
                               public QORIShapeInOutPlugs,
                               public QORIShapeInOutAccess,
                               public QORIMf3DBehavior,
                               public QORIInputLinkListener {
  QOR_CLASS(QORUserFeatureShapeExt);

 public:
  /// 1 for an instance that is a solid feature, 0 otherwise.
  static int IsASolidUserFeature(QORBaseUnknown* object, const QORIID& iid);

  /// The feature that the out plug designates: the solid of the member that the instance gives out.
  QORISpecObject_var GetResultOUT() override;
  std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyOUTAttributes() override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetBodyOUT(const char* type) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetShape(const char* type) override;
  int SetBodyOUT(const QORBaseUnknown_var&) override { return 0; }
  int SetBodyOUT(QORListValQORBaseUnknown_var*) override { return 0; }
  int SetShape(const QORBaseUnknown_var& value) override;
  int SetShape(QORListValQORBaseUnknown_var* values) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetBodyIN(const char* type) override;
  /// Links the in plug to what `feature` reports as its out plug (to `feature` itself when it reports
  /// none), or unsets it for null; the members that take in from outside the instance follow, as they do
  /// whenever the in plug is linked anew.
  int SetBodyIN(const QORISpecObject_var& feature) override;
  int SetBodyIN(const QORISpecAttribute_var& attribute) override;
  std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyINAttributes() override;
  /// The shape later in the father's list whose input is the out plug, or the instance's "ResultOUT".
  QORIShapeFeatureBody_var GetNextShape() override;
  /// The shape earlier in the father's list whose output the in plug takes.
  QORIShapeFeatureBody_var GetPreviousShape() override;
  QORListValQORISpecObject_var ListPreviousShapeFeatures() override;
  QORListValQORISpecObject_var ListNextShapeFeatures() override;

  HRESULT GetInPlugs(QORListValQORISpecAttribute_var& in) override;
  HRESULT GetOutPlugs(QORListValQORISpecAttribute_var& out) override;
  /// Each plug that exists, independently of the other.
  HRESULT GetInOutPlugs(QORListValQORISpecAttribute_var& in, QORListValQORISpecAttribute_var& out) override;
  HRESULT GetInOutPlugsWith(const QORISpecObject_var& other, QORListValQORISpecAttribute_var& in,
                            QORListValQORISpecAttribute_var& out) override;
  /// Hands what the in plug now takes in on to the members that take in from outside, as `SetBodyIN` does:
  /// the procedural view plugs the in plug itself when it puts the instance into its chain or takes a
  /// neighbour out of it.
  HRESULT UpdateAfterInsertion(const QORISpecObject_var&, const QORISpecObject_var&) override;

  HRESULT GetFeatureInOnCurrentContext(QORISpecObject_var& feature) override;
  HRESULT GetFeatureOutOnCurrentContext(QORISpecObject_var& feature) override;
  HRESULT GetBodyInOnCurrentContext(QORHandle<QORBody>& body) override;
  HRESULT GetBodyOutOnCurrentContext(QORHandle<QORBody>& body) override;
  HRESULT GetAttributeInOnCurrentContext(QORISpecAttribute_var& attribute) override;
  HRESULT GetAttributeOutOnCurrentContext(QORISpecAttribute_var& attribute) override;
  HRESULT GetAttributesInOnCurrentContext(QORListValQORISpecAttribute_var& attributes) override;
  HRESULT GetAttributesOutOnCurrentContext(QORListValQORISpecAttribute_var& attributes) override;

  /// The in plug linked anew or unset, by this extension or by anyone who pairs plugs (the insertion of
  /// features into a body, say): its input is handed on. Other inputs change nothing here.
  HRESULT InputLinkChanged(QORISpecAttribute* input) override;

  HRESULT IsASolid() override { return S_OK; }
  HRESULT IsAShape() override { return E_FAIL; }
  HRESULT IsADatum() override { return E_FAIL; }

 private:
  QORISpecObject_var Instance() const;
  QORISpecAttribute_var InPlug() const;
  QORISpecAttribute_var OutPlug() const;
  /// The members whose in plug takes a result from outside the instance: the ones to hand its input on to.
  QORListValQORISpecObject_var MembersTakingIn() const;
  /// Links the input of those members to what the in plug takes in, or unsets it when that is nothing.
  void HandInputOn();
  /// The nearest shape on that side of the instance in its father's list that `joins` accepts.
  QORIShapeFeatureBody_var Neighbour(int step, bool (*joins)(QORUserFeatureShapeExt&, const QORISpecObject_var&));
};
