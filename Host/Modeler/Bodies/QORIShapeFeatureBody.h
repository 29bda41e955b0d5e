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
