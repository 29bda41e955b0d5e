#pragma once
// Reports into a journal what an Open CASCADE computation made of the operands' cells.

#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/src/QORKernelAccess.h"

/// One operand cell, with the shape that stands for it in the computation: its own (the shape left null, so
/// that the inputs of a large body hold no copy of each of its shapes), or another, such as its copy moved; and
/// the cell's dimension, -1 where it was not noted.
struct QORHistoryInput {
  TopoDS_Shape shape;
  QORCell* cell = nullptr;
  short dimension = -1;
  const TopoDS_Shape& Shape() const { return shape.IsNull() ? QORKernelAccess::ShapeOf(cell) : shape; }
};

/// The history of one computation, asked shape by shape.
struct QORHistory {
  std::function<TopTools_ListOfShape(const TopoDS_Shape&)> modified;
  std::function<TopTools_ListOfShape(const TopoDS_Shape&)> generated;
};

/// The inputs of operand bodies that enter the computation as they are.
std::vector<QORHistoryInput> QORInputsOf(const std::vector<const QORBody*>& operands);

/// Every cell of the result is accounted for: a cell of an operand is kept; a cell that images an
/// operand cell is a modification of it (23 one into one, 24 one into several, 25 several into one); any
/// other is a creation from the cells that generated it (or from nothing). Operand cells without image
/// are deleted. Nothing is reported without a journal.
void QORReportHistory(QORRZLJournalList* journal, const std::vector<QORHistoryInput>& inputs, const QORBody* result,
                      const QORHistory& history);
/// The same for the inputs of operand bodies that enter the computation as they are, as QORInputsOf lists them,
/// without making the list: the cells the result keeps, most of a large operand's, need no more than their place.
void QORReportHistoryOfOperands(QORRZLJournalList* journal, std::initializer_list<const QORBody*> operands,
                                const QORBody* result, const QORHistory& history);
