#pragma once
// The featurization interface of the B-rep feature kinds. Its forms and the feature's own clash on their
// names, so this extension forwards each form to the feature's operation of the same family.

#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"

class QORMfBRep;

class QORMfBRepFeaturizeExt : public QORIFeaturize {
  QOR_CLASS(QORMfBRepFeaturizeExt);

 public:
  QORISpecObject_var FeaturizeF(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeF() override;
  QORISpecObject_var FeaturizeR(int unused, const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeR(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeR(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeR() override;
  QORISpecObject_var FeaturizeBorder(int unused, const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeBorder(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& other, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeBorder(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeBorder() override;
  QORISpecObject_var FeaturizeWire(int unused, const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeWire(int unused1, int unused2) override;
  QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& other, std::uint32_t mode) override;
  QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& other) override;
  QORISpecObject_var FeaturizeWire(std::uint32_t mode) override;
  QORISpecObject_var FeaturizeWire() override;
  /// The four intersection-edge forms: without their operands here.
  QORISpecObject_var FeaturizeReserved1() override;
  QORISpecObject_var FeaturizeReserved2() override;
  QORISpecObject_var FeaturizeReserved3() override;
  QORISpecObject_var FeaturizeReserved4() override;

 private:
  QORMfBRep& Feature();
};
