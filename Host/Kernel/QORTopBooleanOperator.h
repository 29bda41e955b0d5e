#pragma once
// Union, difference and intersection of two bodies. Cells that the operation does not touch are handed
// to the result as they are (same objects, same tags). Journal: kept faces as keeps, cut or trimmed faces
// as modifications of the operand faces, faces that vanish as deletions, and new faces as creations from
// the cells they come from. An empty result is refused ("The result of the ... is empty.").

#include <memory>

#include "Host/Kernel/QORTopOperator.h"

enum class QORBooleanType : int { Union = 1, Difference = 2, Intersection = 3 };

class QORTopBooleanOperator : public QORTopOperator {
 public:
  QORTopBooleanOperator(QORGeoFactory* factory, QORTopData* topData, QORBooleanType type, QORBody* first,
                        QORBody* second);
  QORBooleanType GetType() const { return type_; }

 protected:
  QORBody_var Compute() override;

 private:
  QORBooleanType type_;
  QORBody_var first_;
  QORBody_var second_;
};

std::unique_ptr<QORTopBooleanOperator> QORPGMCreateTopBoolean(QORGeoFactory* factory, QORTopData* topData,
                                                              QORBooleanType type, QORBody* first, QORBody* second);
inline std::unique_ptr<QORTopBooleanOperator> QORPGMCreateTopUnion(QORGeoFactory* factory, QORTopData* topData,
                                                                   QORBody* first, QORBody* second) {
  return QORPGMCreateTopBoolean(factory, topData, QORBooleanType::Union, first, second);
}
inline std::unique_ptr<QORTopBooleanOperator> QORPGMCreateTopDifference(QORGeoFactory* factory, QORTopData* topData,
                                                                        QORBody* first, QORBody* second) {
  return QORPGMCreateTopBoolean(factory, topData, QORBooleanType::Difference, first, second);
}
inline std::unique_ptr<QORTopBooleanOperator> QORPGMCreateTopIntersection(QORGeoFactory* factory, QORTopData* topData,
                                                                          QORBody* first, QORBody* second) {
  return QORPGMCreateTopBoolean(factory, topData, QORBooleanType::Intersection, first, second);
}
