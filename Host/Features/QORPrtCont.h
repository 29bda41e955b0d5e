#pragma once
// The feature container of a part document: a kind of QORFeatCont, so that extensions of "QORFeatCont"
// reach it too.

#include "Host/Features/QORFeatCont.h"

class QORPrtCont : public QORFeatCont {
  QOR_CLASS(QORPrtCont);

 public:
  QORPrtCont();
  explicit QORPrtCont(const char* name);
};
using QORPrtCont_var = QORHandle<QORPrtCont>;
