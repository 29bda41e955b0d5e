#pragma once
// The behaviour versions of intersection edges: each freezes the algorithm revision an edge was made with.
// Every value is non-zero, and a later release or hot fix of a line is greater than the earlier one; the
// version gates compare them as signed integers.

inline constexpr int MfIE_NonEncoreVersionnee = 1;
inline constexpr int MfIE_ToutFraisSortiR18 = 2;
inline constexpr int MfIE_R18GA = 3;
inline constexpr int MfIE_R18SP1 = 4;
inline constexpr int MfIE_R18SP4 = 5;
inline constexpr int MfIE_R19GA = 6;
inline constexpr int MfIE_R20GA = 7;
inline constexpr int MfIE_R20SP7 = 8;
inline constexpr int MfIE_R20SP4HFAA = 9;
inline constexpr int MfIE_R20SP4HFBB = 10;
inline constexpr int MfIE_R20SP4HFCC = 11;
inline constexpr int MfIE_R22SP4 = 12;
inline constexpr int MfIE_R22SP4HFCC = 13;
inline constexpr int MfIE_R22SP4HFJJ = 14;
inline constexpr int MfIE_R25SP3 = 15;
inline constexpr int MfIE_R25SP4 = 16;
inline constexpr int MfIE_R26SP3HFAA = 17;
inline constexpr int MfIE_R26SP3HFBB = 18;

/// The named versions, oldest first.
inline constexpr int MfIE_NamedVersions[] = {MfIE_NonEncoreVersionnee,
                                             MfIE_ToutFraisSortiR18,
                                             MfIE_R18GA,
                                             MfIE_R18SP1,
                                             MfIE_R18SP4,
                                             MfIE_R19GA,
                                             MfIE_R20GA,
                                             MfIE_R20SP7,
                                             MfIE_R20SP4HFAA,
                                             MfIE_R20SP4HFBB,
                                             MfIE_R20SP4HFCC,
                                             MfIE_R22SP4,
                                             MfIE_R22SP4HFCC,
                                             MfIE_R22SP4HFJJ,
                                             MfIE_R25SP3,
                                             MfIE_R25SP4,
                                             MfIE_R26SP3HFAA,
                                             MfIE_R26SP3HFBB};

/// The version of the running release.
inline constexpr int MfIE_Current = MfIE_R26SP3HFBB;
/// No version could be read.
inline constexpr int MfIE_Unknown = -1;
/// The versions that the MGN18 orientation rule gives to the edges it corrects, then cleans for good.
inline constexpr int MfIE_MGN18_CorrectingNumeroIEVersion = 101;
inline constexpr int MfIE_MGN18_CleanDefinitlyNumeroIEVersion = 102;
