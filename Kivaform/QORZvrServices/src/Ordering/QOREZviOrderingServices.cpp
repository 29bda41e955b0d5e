// The public checks of the ordering rules: validity, link, move, block move and replace.

#include "Kivaform/QORZvrServices/QOREZviOrderingServices.h"

#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"

// Lets clients ask whether an object, a link, a move or a replace respects the ordering rules,
// through QORIZviOrderingServices. Each check forwards to QORZvrOrderingServices and returns its
// status unchanged. Nothing is stored here, so no check depends on an earlier one, and the message
// list pointer is passed on as received.
QOR_REGISTER(QOREZviOrderingServices)
    .Kind(4)
    .Component("Kivaform")
    .Declares("QORZvrImplementServices", "")
    .Extends("QORZvrImplementServices")
    .Answers<QORIZviOrderingServices>();

HRESULT QOREZviOrderingServices::CheckValidity(const QORBaseUnknown_var& object, unsigned char stopAtFirst,
                                               QORListValQORUnicodeString* messages) {
  return QORZvrOrderingServices::CheckValidity(object, stopAtFirst, messages);
}
// Both ends have the same type, so the compiler does not notice a swap: the feature that points
// comes first, the one pointed to second.
HRESULT QOREZviOrderingServices::CheckLink(const QORBaseUnknown_var& pointing, const QORBaseUnknown_var& pointed,
                                           const char* linkName, QORListValQORUnicodeString* messages) {
  return QORZvrOrderingServices::CheckLink(pointing, pointed, linkName, messages);
}
HRESULT QOREZviOrderingServices::CheckMove(const QORBaseUnknown_var& object, const QORBaseUnknown_var& target,
                                           QORZviRelativePosition position, unsigned char checkAggregation,
                                           QORListValQORUnicodeString* messages) {
  return QORZvrOrderingServices::CheckMove(object, target, position, checkAggregation, messages);
}
// The whole list goes down in one call, so it is judged as a block and not as a series of single
// moves.
HRESULT QOREZviOrderingServices::CheckBlockMove(const QORListValQORBaseUnknown_var& objects,
                                                const QORBaseUnknown_var& target, QORZviRelativePosition position,
                                                unsigned char checkAggregation, QORListValQORUnicodeString* messages) {
  return QORZvrOrderingServices::CheckBlockMove(objects, target, position, checkAggregation, messages);
}
// The object that gives way comes first and the one that takes its place second, again with the
// same type.
HRESULT QOREZviOrderingServices::CheckReplace(const QORBaseUnknown_var& replaced, const QORBaseUnknown_var& replacing,
                                              unsigned char checkAggregation, QORListValQORUnicodeString* messages) {
  return QORZvrOrderingServices::CheckReplace(replaced, replacing, checkAggregation, messages);
}
