// The body datumiser: duplicates a body into a target factory, moved when asked, and gives the images of its cells.

#include "Host/Kernel/QORBodyDatumiser.h"

#include "Host/Kernel/QORKernelClock.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/src/QORKernelCopy.h"
#include "Host/Kernel/src/QORKernelGuard.h"

// Copies one body into the target factory through QORCopyBody, moved by the optional
// transformation, and answers the images of the cells it was given. The transformation has to be
// set before the run, since Compute reads it when it copies. Compute stores the images that
// GetImages hands out afterwards, and reports the copied cells when there is a journal.
// GetResultStatus tries the copy or runs the operator, and turns a kernel error into a status.
QORBodyDatumiser::QORBodyDatumiser(QORGeoFactory* target, QORTopData* topData, QORBody* body,
                                   const QORListPtrQORCell& objects)
    : QORTopOperator(target, topData), body_(body) {
  for (QORCell* cell : objects) objects_.Append(QORCell_var(cell));
}

void QORBodyDatumiser::SetTransformation(const QORMathTransformation* transformation) {
  if (transformation) {
    transformation_ = *transformation;
  } else {
    transformation_.reset();
  }
}

QORListPtrQORCell QORBodyDatumiser::GetImages() const {
  QORListPtrQORCell images;
  for (const auto& image : images_) images.Append(image.Get());
  return images;
}

int QORBodyDatumiser::GetResultStatus(int flag) {
  // A missing body or one without domains answers 0 here, before any copy is tried.
  if (!body_ || body_->GetNbDomains() == 0) return 0;
  try {
    if (flag == 1) {
      // The trial copy fails as the run would, with the kernel's error, which the status answers.
      QORKernelGuard(
          [&] { QORCopyBody(factory_.Get(), body_.Get(), transformation_.value_or(QORMathTransformation())); });
    } else {
      Run();
    }
  } catch (const QORThrown& thrown) {
    // Only a kernel error becomes status 0; any other kind of error goes on to the caller.
    if (!thrown->IsAKindOf("QORKernelError")) thrown.Rethrow();
    thrown.Flush();
    return 0;
  }
  return 1;
}

QORBody_var QORBodyDatumiser::Compute() {
  if (!body_) QORThrowNullHandle("QORBody");
  QORBodyCopy copy = QORCopyBody(factory_.Get(), body_.Get(), transformation_.value_or(QORMathTransformation()));
  const QORKernelClock::Part mapping(QORKernelClock::Work::History);
  images_.RemoveAll();
  for (const auto& object : objects_) {
    auto image = copy.images.find(object.Get());
    // A cell without an image still takes its place, as an empty handle, so that images_ stays in
    // step with objects_: of three cells whose second has no image, the third's image is still
    // third.
    images_.Append(image == copy.images.end() ? QORCell_var() : QORCell_var(image->second));
  }
  // The journal covers all cells of the body that have an image, not just those in objects_.
  if (QORRZLJournalList* journal = topData_ ? topData_->GetJournal() : nullptr)
    for (QORCell* cell : body_->GetAllCells()) {
      auto image = copy.images.find(cell);
      if (image == copy.images.end()) continue;
      QORListPtrQORGeometry from, to;
      from.Append(cell);
      to.Append(image->second);
      journal->Report(QORRZLCreation, from, to);
    }
  return copy.body;
}

std::unique_ptr<QORBodyDatumiser> QORPGMCreateBodyDatumiser(QORGeoFactory* target, QORBody* body, QORTopData* topData,
                                                            const QORListPtrQORCell& objects) {
  return std::make_unique<QORBodyDatumiser>(target, topData, body, objects);
}
