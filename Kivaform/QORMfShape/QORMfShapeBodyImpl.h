#pragma once
// The place of a shape feature in its body's chain, read from and written to its ResultIN and ResultOUT.
// Shape features derive it and tell it, through the hooks, which attributes carry their chain.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"

/// Answers a shape feature's chain questions from its attributes; holds no state of its own.
class QORMfShapeBodyImpl : public QORIShapeFeatureBody {
 public:
  /// The feature whose result is this feature's output: none unless a derived feature says so.
  QORISpecObject_var GetResultOUT() override { return {}; }
  std::unique_ptr<QORListValQORBaseUnknown_var> GetBodyOUT(const char* type) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetShape(const char* type) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetBodyIN(const char* type) override;
  std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyINAttributes() override;
  QORIShapeFeatureBody_var GetNextShape() override;
  QORIShapeFeatureBody_var GetPreviousShape() override;
  QORListValQORISpecObject_var ListPreviousShapeFeatures() override;
  QORListValQORISpecObject_var ListNextShapeFeatures() override;
  std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyOUTAttributes() override;
  /// The output is the result feature's: nothing to write here.
  int SetBodyOUT(const QORBaseUnknown_var&) override { return 0; }
  int SetBodyOUT(QORListValQORBaseUnknown_var*) override { return 0; }
  int SetShape(const QORBaseUnknown_var& value) override;
  int SetShape(QORListValQORBaseUnknown_var* values) override;
  int SetBodyIN(const QORISpecObject_var& feature) override;
  int SetBodyIN(const QORISpecAttribute_var& attribute) override;

  /// The keys of the attributes that carry the chain: none unless a derived feature says so.
  virtual QORISpecAttrKey_var GetResultInKey() { return {}; }
  virtual QORISpecAttrKey_var GetResultOutKey() { return {}; }

 protected:
  QORISpecObject_var Feature() const;
  QORISpecAttrAccess_var Access() const;
};
