/*
 * Makes a B-rep feature in the live part from a label or a naming reference, resolves it and
 * returns the number of its cells. Making and resolving run under separate Decode calls, and the
 * answer is 0 when no feature was made or its resolution is refused.
 */
#include "tests/Fuzz/Support/FuzzResolve.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Runtime/QORError.h"

namespace Fuzz {

namespace {

// Looked up at each call, since the live part, and its container with it, may have been replaced
// in between.
QORIMfBRepFactory_var Factory() { return As<QORIMfBRepFactory>(Live().part.Document()->Container("QORPrtCont")); }

/// The cells a B-rep feature resolves to, counted; its resolution may refuse with any host error.
int CellsOf(const QORISpecObject_var& made) {
  int count = 0;
  Decode([&] { count = Workbench::Reference(made).Cells().Size(); }, {"QORError"});
  return count;
}

}  // namespace

int ResolveLabel(const QORUnicodeString& label, short dimension) {
  LivePart& live = Live();
  const QORIContainer_var container(As<QORIContainer>(live.part.Document()->Container("QORPrtCont")));
  QORIMfBRepFeature_var made;
  Decode(
      [&] {
        // Any dimension other than 2 is taken as an edge.
        if (dimension == 2)
          Factory()->CreateMfRsurFromLabel(made, label, live.PadContext(), container, 0);
        else
          Factory()->CreateMfRedgeFromLabel(made, label, live.part.LastShape().Spec(), container, 0);
      },
      {"QORError"});
  const int cells = made ? CellsOf(As<QORISpecObject>(made)) : 0;
  // Comes after the cells are counted because it may delete the live part; `live` must not be used
  // past this point.
  if (made) MadeInLive();
  return cells;
}

int ResolveNamingReference(QORNamingReference* reference) {
  QORIMfBRep_var made;
  Decode([&] { Factory()->CreateMfBRepFromNamingReference(made, reference, Live().part.LastShape().Spec()); },
         {"QORError"});
  const int cells = made ? CellsOf(As<QORISpecObject>(made)) : 0;
  if (made) MadeInLive();
  return cells;
}

}  // namespace Fuzz
