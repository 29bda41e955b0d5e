#pragma once
// The chain of shape features that builds a body's solid: each shape feature takes the result of the one
// before it (its ResultIN links to that one's ResultOUT) and publishes its own for the one after it.

#include <memory>

#include "Host/Features/QORISpecObject.h"

class QORIShapeFeatureBody;
using QORIShapeFeatureBody_var = QORHandle<QORIShapeFeatureBody>;

/// A shape feature's place in its chain: its input, output and shape, and its neighbours. Lists handed out
/// are the caller's; `type` is a class name such as "QORBody".
class QORIShapeFeatureBody : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeFeatureBody);

 public:
  /// The feature whose result is this feature's output.
  virtual QORISpecObject_var GetResultOUT() = 0;
  virtual std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyOUTAttributes() = 0;
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> GetBodyOUT(const char* type) = 0;
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> GetShape(const char* type) = 0;
  virtual int SetBodyOUT(const QORBaseUnknown_var& value) = 0;
  virtual int SetBodyOUT(QORListValQORBaseUnknown_var* values) = 0;
  virtual int SetShape(const QORBaseUnknown_var& value) = 0;
  virtual int SetShape(QORListValQORBaseUnknown_var* values) = 0;
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> GetBodyIN(const char* type) = 0;
  /// Links the input to `feature`'s output (or to `feature` itself when it has none); unsets it for null.
  virtual int SetBodyIN(const QORISpecObject_var& feature) = 0;
  /// Links the input to `attribute`, whatever attribute it is.
  virtual int SetBodyIN(const QORISpecAttribute_var& attribute) = 0;
  virtual std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyINAttributes() = 0;
  virtual QORIShapeFeatureBody_var GetNextShape() = 0;
  virtual QORIShapeFeatureBody_var GetPreviousShape() = 0;
  /// The chain of previous (next) shapes, the nearest first.
  virtual QORListValQORISpecObject_var ListPreviousShapeFeatures() = 0;
  virtual QORListValQORISpecObject_var ListNextShapeFeatures() = 0;
};

/// The attributes that carry a feature's chain: in plugs (its ResultIN) and out plugs (its ResultOUT).
/// Lists are appended to, never cleared.
class QORIShapeInOutPlugs : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeInOutPlugs);

 public:
  virtual HRESULT GetInPlugs(QORListValQORISpecAttribute_var& in) = 0;
  virtual HRESULT GetOutPlugs(QORListValQORISpecAttribute_var& out) = 0;
  /// Both plugs, or neither.
  virtual HRESULT GetInOutPlugs(QORListValQORISpecAttribute_var& in, QORListValQORISpecAttribute_var& out) = 0;
  /// The plugs that would join this feature's output to `other`'s input.
  virtual HRESULT GetInOutPlugsWith(const QORISpecObject_var& other, QORListValQORISpecAttribute_var& in,
                                    QORListValQORISpecAttribute_var& out) = 0;
  virtual HRESULT UpdateAfterInsertion(const QORISpecObject_var& first, const QORISpecObject_var& second) = 0;
};
using QORIShapeInOutPlugs_var = QORHandle<QORIShapeInOutPlugs>;

class QORBody;

/// The input and output of a feature as its attributes now stand. Outputs are left as they were when
/// nothing is found.
class QORIShapeInOutAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeInOutAccess);

 public:
  virtual HRESULT GetFeatureInOnCurrentContext(QORISpecObject_var& feature) = 0;
  virtual HRESULT GetFeatureOutOnCurrentContext(QORISpecObject_var& feature) = 0;
  virtual HRESULT GetBodyInOnCurrentContext(QORHandle<QORBody>& body) = 0;
  virtual HRESULT GetBodyOutOnCurrentContext(QORHandle<QORBody>& body) = 0;
  virtual HRESULT GetAttributeInOnCurrentContext(QORISpecAttribute_var& attribute) = 0;
  virtual HRESULT GetAttributeOutOnCurrentContext(QORISpecAttribute_var& attribute) = 0;
  virtual HRESULT GetAttributesInOnCurrentContext(QORListValQORISpecAttribute_var& attributes) = 0;
  virtual HRESULT GetAttributesOutOnCurrentContext(QORListValQORISpecAttribute_var& attributes) = 0;
};
using QORIShapeInOutAccess_var = QORHandle<QORIShapeInOutAccess>;
