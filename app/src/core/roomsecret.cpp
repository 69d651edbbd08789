/*
 * Builds a random text secret; each character is one of 32 symbols, 5 bits, so 26 of them carry
 * 130 bits.
 */
#include "core/roomsecret.h"

#include <QRandomGenerator>

namespace kelm::call {

QString randomRoomSecret()
{
    static constexpr char kBase32Lower[] = "abcdefghijklmnopqrstuvwxyz234567";
    constexpr int kLength = 26;
    QString secret;
    secret.reserve(kLength);
    QRandomGenerator *random = QRandomGenerator::system();
    // bounded(32) gives 0 to 31, which never reaches the string's closing zero.
    for (int i = 0; i < kLength; ++i)
        secret += QLatin1Char(kBase32Lower[random->bounded(32)]);
    return secret;
}

} // namespace kelm::call
