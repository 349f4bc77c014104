/*
 * Converts between a Qt key sequence and the stored 16-bit shortcut code. virtualKey() and qtKey()
 * map a single key in each direction: letters and digits keep their code, function keys use an
 * offset, and the other keys come from kKeys. fromKeySequence() uses only the first key of a
 * sequence and adds the modifier bits; toKeySequence() reverses this from the low byte.
 */
#include "SettingsStore.h"

#include <utility>

namespace {

// Keys whose virtual key code is not their character: the editing, navigation and punctuation keys.
const std::pair<int, int> kKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},       {Qt::Key_Return, 0x0D},   {Qt::Key_Enter, 0x0D},
    {Qt::Key_Pause, 0x13},     {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20},    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},     {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},     {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},    {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},      {Qt::Key_Comma, 0xBC},     {Qt::Key_Minus, 0xBD},    {Qt::Key_Period, 0xBE},
    {Qt::Key_Slash, 0xBF},     {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_Backslash, 0xDC},
    {Qt::Key_BracketRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
};

// 0 marks a key with no virtual code, which fromKeySequence() turns into "no shortcut".
int virtualKey(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // the same codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70 + (qtKey - Qt::Key_F1);
    for (const auto &[qt, vk] : kKeys)
        if (qt == qtKey)
            return vk;
    return 0;
}

// For duplicated codes the first table match wins, so 0x0D gives Key_Return rather than Key_Enter,
// and 0xBB gives Key_Equal rather than Key_Plus.
int qtKey(int vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk;
    if (vk >= 0x70 && vk <= 0x87)
        return Qt::Key_F1 + (vk - 0x70);
    for (const auto &[qt, v] : kKeys)
        if (v == vk)
            return qt;
    return 0;
}

} // namespace

namespace ShortcutCode {

int fromKeySequence(const QKeySequence &key)
{
    if (key.isEmpty())
        return 0;
    // Only the first combination is stored; later keys of a multi-key sequence are dropped.
    const QKeyCombination combination = key[0];
    const int vk = virtualKey(combination.key());
    if (!vk)
        return 0;
    // Only Shift, Ctrl and Alt are encoded; other modifiers are lost. Ctrl+Shift+S gives 0x53 |
    // 0x2000 | 0x4000 = 0x6053.
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    return vk | (mods & Qt::ShiftModifier ? 0x2000 : 0) | (mods & Qt::ControlModifier ? 0x4000 : 0) |
           (mods & Qt::AltModifier ? 0x8000 : 0);
}

QKeySequence toKeySequence(int code)
{
    // The modifier bits are masked off before lookup, and code 0 maps to no key, giving an empty
    // sequence.
    const int key = qtKey(code & 0xFF);
    if (!key)
        return {};
    Qt::KeyboardModifiers mods;
    if (code & 0x2000)
        mods |= Qt::ShiftModifier;
    if (code & 0x4000)
        mods |= Qt::ControlModifier;
    if (code & 0x8000)
        mods |= Qt::AltModifier;
    // 0x6053 becomes S with Shift and Ctrl, matching the example in fromKeySequence().
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

} // namespace ShortcutCode
