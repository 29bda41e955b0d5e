// The data of a fast run: the bodies and journal kept from the previous run.

#include "Host/Naming/QORFastRunData.h"

void QORFastRunData::AddBodies(QORBody* current, QORBody* previous) { bodies_.emplace_back(current, previous); }

std::pair<QORBody*, QORBody*> QORFastRunData::GetBodies(int position) const {
  if (position < 1 || position > GetNbBodies()) return {nullptr, nullptr};
  const auto& pair = bodies_[static_cast<size_t>(position - 1)];
  return {pair.first.Get(), pair.second.Get()};
}

void QORFastRunData::SetJournal(QORBody* previous, const QORRZLJournalList* journal, int complete) {
  previous_ = QORHandle<QORBody>(previous);
  journal_.reset();
  if (journal) {
    journal_ = std::make_unique<QORRZLJournalList>(journal->GetConfiguration());
    journal->Duplicate(journal_.get(), 0);
  }
  complete_ = complete;
}
