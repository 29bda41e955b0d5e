#pragma once
// Where a body's chain of shape features starts: a solid. It has no input, gives itself as its result, and
// its next shape is whichever shape feature links to it.

#include "Host/Modeler/QORIShapeFeatureBody.h"
#include "Host/Runtime/QORMetaClass.h"

/// The chain answers of a solid.
class QORMfSolidShapeBody : public QORIShapeFeatureBody {
  QOR_CLASS(QORMfSolidShapeBody);

 public:
  QORISpecObject_var GetResultOUT() override;
  std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyOUTAttributes() override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetBodyOUT(const char* type) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetShape(const char* type) override;
  int SetBodyOUT(const QORBaseUnknown_var&) override { return 0; }
  int SetBodyOUT(QORListValQORBaseUnknown_var*) override { return 0; }
  int SetShape(const QORBaseUnknown_var&) override { return 0; }
  int SetShape(QORListValQORBaseUnknown_var*) override { return 0; }
  std::unique_ptr<QORListValQORBaseUnknown_var> GetBodyIN(const char*) override { return nullptr; }
  int SetBodyIN(const QORISpecObject_var&) override { return 0; }
  int SetBodyIN(const QORISpecAttribute_var&) override { return 0; }
  std::unique_ptr<QORListValQORISpecAttribute_var> GetBodyINAttributes() override;
  QORIShapeFeatureBody_var GetNextShape() override;
  QORIShapeFeatureBody_var GetPreviousShape() override { return {}; }
  QORListValQORISpecObject_var ListPreviousShapeFeatures() override { return {}; }
  QORListValQORISpecObject_var ListNextShapeFeatures() override;
};
