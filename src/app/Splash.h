#pragma once

class QSplashScreen;

// The splash window shown while the main window is built: 216 x 208, borderless, centred.
QSplashScreen *createSplash();
