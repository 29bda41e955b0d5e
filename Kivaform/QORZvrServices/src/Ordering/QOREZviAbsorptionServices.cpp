// The public absorption services: absorbed and absorbing features, main inputs, and their order.

#include "Kivaform/QORZvrServices/QOREZviAbsorptionServices.h"

#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"

// Puts the absorption questions within reach of clients through QORIZviAbsorptionServices, as an
// extension of QORZvrImplementServices. Each method forwards to QORZvrAbsorptionServices and
// returns its status unchanged, so S_FALSE for nothing found reaches the caller as it is. No state
// is kept here, and no virtual positioning is handed over.
QOR_REGISTER(QOREZviAbsorptionServices)
    .Kind(4)
    .Component("Kivaform")
    .Declares("QORZvrImplementServices", "")
    .Extends("QORZvrImplementServices")
    .Answers<QORIZviAbsorptionServices>();

HRESULT QOREZviAbsorptionServices::IsAbsorbing(const QORBaseUnknown_var& feature) {
  return QORZvrAbsorptionServices::IsAbsorbing(feature);
}
HRESULT QOREZviAbsorptionServices::GetMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input) {
  return QORZvrAbsorptionServices::GetMainInput(feature, input);
}
HRESULT QOREZviAbsorptionServices::GetAbsorbed(const QORBaseUnknown_var& feature,
                                               QORListValQORBaseUnknown_var& absorbed) {
  return QORZvrAbsorptionServices::GetAbsorbed(feature, absorbed);
}
// The 0 asks for absorbing features through any modified input, not through the main input only.
// That is also the form of the question that the ordering cache can answer.
HRESULT QOREZviAbsorptionServices::GetAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& absorbing) {
  return QORZvrAbsorptionServices::GetAbsorbing(feature, absorbing, 0);
}
// The output list is added to, not emptied, so a caller that reuses it keeps the earlier entries.
HRESULT QOREZviAbsorptionServices::GetAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                                 QORListValQORBaseUnknown_var& absorbings) {
  return QORZvrAbsorptionServices::GetAbsorbings(feature, root, absorbings, 0);
}
HRESULT QOREZviAbsorptionServices::GetFullAbsorbings(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& root,
                                                     QORListValQORBaseUnknown_var& absorbings,
                                                     const QORListValQORBaseUnknown_var* stop) {
  return QORZvrAbsorptionServices::GetFullAbsorbings(feature, root, absorbings, stop, 0);
}
HRESULT QOREZviAbsorptionServices::GetInitialMainInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& initial) {
  return QORZvrAbsorptionServices::GetInitialMainInput(feature, initial);
}
HRESULT QOREZviAbsorptionServices::GetLastAbsorbing(const QORBaseUnknown_var& feature, QORBaseUnknown_var& last,
                                                    const QORBaseUnknown_var& limit) {
  return QORZvrAbsorptionServices::GetLastAbsorbing(feature, last, limit, 0);
}
// The absorbing pointer may be null when only the yes or no matters; the service tests it before
// writing.
HRESULT QOREZviAbsorptionServices::IsAbsorbedBefore(const QORBaseUnknown_var& feature,
                                                    const QORBaseUnknown_var& reference, unsigned char inclusive,
                                                    QORBaseUnknown_var* absorbing) {
  return QORZvrAbsorptionServices::IsAbsorbedBefore(feature, reference, inclusive, absorbing);
}
