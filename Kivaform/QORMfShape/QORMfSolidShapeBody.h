#pragma once
// Where a body's chain of shape features starts: a solid. It has no input, gives itself as its result, and
// its next shape is whichever shape feature links to it. Moving it only moves the solid and re-plugs the
// shape feature that followed it.

#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Runtime/QORMetaClass.h"

/// The chain answers and the procedural view of a solid.
class QORMfSolidShapeBody : public QORIShapeFeatureBody, public QORIPrtProceduralView {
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

  /// A solid is never reordered: always raises an internal error.
  void Reorder(const QORISpecObject_var& destination) override;
  /// No limit bounds a solid; the list is left as it was.
  void GetLimitPositionsForReorder(QORListValQORISpecObject_var&) override {}
  void ExtractFromProceduralView() override;
  /// Moves the solid to the top of a body; any other destination is ignored.
  void InsertInProceduralView(const QORISpecObject_var& destination) override;
};
