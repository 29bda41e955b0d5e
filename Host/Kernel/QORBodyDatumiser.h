#pragma once
// Duplicates a body into a target factory, moved by a transformation when one is given, and gives the
// image of chosen cells. Journal: each cell of the copy is created from the cell it copies. The copy
// holds only new cells: it is a datum, free of the body it came from.

#include <memory>
#include <optional>

#include "Host/Kernel/QORTopOperator.h"
#include "Host/Math/QORMathTransformation.h"

class QORBodyDatumiser : public QORTopOperator {
 public:
  QORBodyDatumiser(QORGeoFactory* target, QORTopData* topData, QORBody* body, const QORListPtrQORCell& objects);

  /// The transformation of the copy; null for none.
  void SetTransformation(const QORMathTransformation* transformation);
  /// The images of the cells given at creation, in their order (null for a cell the body does not hold).
  QORListPtrQORCell GetImages() const;
  /// Whether the kernel makes a datum of the body: 1 when it does, 0 for a body without domain or one whose
  /// copy it refuses. With `flag` 1 only the question is answered: no body, journal or images are kept;
  /// otherwise the operator runs.
  int GetResultStatus(int flag);

 protected:
  QORBody_var Compute() override;

 private:
  QORBody_var body_;
  QORList<QORCell_var> objects_;
  std::optional<QORMathTransformation> transformation_;
  QORList<QORCell_var> images_;
};

std::unique_ptr<QORBodyDatumiser> QORPGMCreateBodyDatumiser(QORGeoFactory* target, QORBody* body, QORTopData* topData,
                                                            const QORListPtrQORCell& objects = {});
