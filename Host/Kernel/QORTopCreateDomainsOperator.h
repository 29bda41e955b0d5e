#pragma once
// Makes a body of given cells, which it borrows: faces become shells (one per connected set, through
// their common edges), edges wires, vertices points. The cells are the same objects in the new body, so
// removing the body leaves them to their other bodies. Orientations (1 or -1 per cell, 0 or none for as
// they are) turn faces and edges in the new domains. Journal: every cell is a keep.

#include <memory>

#include "Host/Kernel/QORTopOperator.h"

class QORTopCreateDomainsOperator : public QORTopOperator {
 public:
  QORTopCreateDomainsOperator(QORGeoFactory* factory, QORTopData* topData, const QORListPtrQORCell& cells,
                              const QORRawCollint& orientations);
  /// The domains of the result, once run.
  QORListPtrQORDomain GetDomains() const;

 protected:
  QORBody_var Compute() override;

 private:
  QORList<QORCell_var> cells_;
  QORRawCollint orientations_;
};

std::unique_ptr<QORTopCreateDomainsOperator> QORPGMCreateTopCreateDomains(QORGeoFactory* factory, QORTopData* topData,
                                                                          const QORListPtrQORCell& cells,
                                                                          const QORRawCollint& orientations = {});
