/*
 * Gives the errors of the modeler one shared spelling for the name of their message catalog and
 * for the keys that select a message in it. The header holds constants only, with no state and no
 * order of calls. Each key's text is its constant's name without the leading nls, while the
 * catalog constant departs from that pattern, so its text cannot be derived from its name. Because
 * the arrays are inline, every source file that includes them shares one definition.
 */
#pragma once
// The message catalog of the modeler's errors and the message key of each error class.

inline constexpr const char nlsMfErrCatalog[] = "KivoError";

inline constexpr const char nlsMfErrAssertFailed[] = "MfErrAssertFailed";
inline constexpr const char nlsMfErrAssociativeImportCreation[] = "MfErrAssociativeImportCreation";
inline constexpr const char nlsMfErrBRepUpdate[] = "MfErrBRepUpdate";
// These are arrays, not pointers, so sizeof counts the terminating zero: 9 here for 8 letters.
inline constexpr const char nlsMfErrCCP[] = "MfErrCCP";
inline constexpr const char nlsMfErrCheckKO[] = "MfErrCheckKO";
inline constexpr const char nlsMfErrCheckJournalTopoKO[] = "MfErrCheckJournalTopoKO";
inline constexpr const char nlsMfErrCheckScopeBodyKO[] = "MfErrCheckScopeBodyKO";
inline constexpr const char nlsMfErrCstConfig[] = "MfErrCstConfig";
inline constexpr const char nlsMfErrImportQORShape[] = "MfErrImportQORShape";
inline constexpr const char nlsMfErrImportCreation[] = "MfErrImportCreation";
inline constexpr const char nlsMfErrImpossibleOperation[] = "MfErrImpossibleOperation";
inline constexpr const char nlsMfErrInOutCycle[] = "MfErrInOutCycle";
inline constexpr const char nlsMfErrInternalError[] = "MfErrInternalError";
inline constexpr const char nlsMfErrInvalidElement[] = "MfErrInvalidElement";
inline constexpr const char nlsMfErrInvalidFeature[] = "MfErrInvalidFeature";
inline constexpr const char nlsMfErrInvalidBRepFeature[] = "MfErrInvalidBRepFeature";
inline constexpr const char nlsMfErrInvalidBRepSupportKO[] = "MfErrInvalidBRepSupportKO";
inline constexpr const char nlsMfErrInvalidBRepObject[] = "MfErrInvalidBRepObject";
inline constexpr const char nlsMfErrInvalidDestination[] = "MfErrInvalidDestination";
inline constexpr const char nlsMfErrInvalidName[] = "MfErrInvalidName";
inline constexpr const char nlsMfErrInvalidType[] = "MfErrInvalidType";
inline constexpr const char nlsMfErrLowMemory[] = "MfErrLowMemory";
inline constexpr const char nlsMfErrNotYetImplemented[] = "MfErrNotYetImplemented";
inline constexpr const char nlsMfErrNullPointerAccess[] = "MfErrNullPointerAccess";
inline constexpr const char nlsMfErrOutOfRange[] = "MfErrOutOfRange";
inline constexpr const char nlsMfErrRelaunchUpdate[] = "MfErrRelaunchUpdate";
inline constexpr const char nlsMfErrSelfDescendingImport[] = "MfErrSelfDescendingImport";
inline constexpr const char nlsMfErrSelfExternalizeImport[] = "MfErrSelfExternalizeImport";
inline constexpr const char nlsMfErrSynchroInconsistent[] = "MfErrSynchroInconsistent";
inline constexpr const char nlsMfErrSynchroMissingReference[] = "MfErrSynchroMissingReference";
inline constexpr const char nlsMfErrSynchroNonUpdatableReference[] = "MfErrSynchroNonUpdatableReference";
inline constexpr const char nlsMfErrUnresolveBRep[] = "MfErrUnresolveBRep";
// The key is text only and marks no error as a cycle: QORMfErrUpdate::IsCycleDetected answers from
// a separate flag, which starts at 0 and is set through SetCycleDetected.
inline constexpr const char nlsMfErrUpdateCycle[] = "MfErrUpdateCycle";
