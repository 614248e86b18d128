/* The exports every module carries, as a C host calls them:
 *
 *   void* modulo = dlopen("librecvdesk2.so", RTLD_NOW | RTLD_LOCAL);   // the module starts
 *   DBSync(NULL, conexao, NULL);    // before any screen export
 *   ...screen exports...
 *   LibExit();                      // before dlclose
 *
 * DBSync: reads only its second argument, the host's open libpq connection (PGconn*). On
 *   that connection the host has written the rows of norva.norva_session named "*BDE*" +
 *   parameter ("SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY", "LANGUAGE"),
 *   ordered by n_value. The module reads and deletes them and works on the host's
 *   connection from then on; it never closes it, so the host keeps it open until after
 *   LibExit. The other two arguments are not read (pass NULL).
 * LibExit: frees the module's global windows and its data module.
 * Screen exports (each module's header lists its own) have the shape
 *   void Ex_...(void* NaoUsado, bool Modal);
 *   and show their list form modally (Modal true) or leave it open (false).
 *
 * Neither returns an error: a failure is shown in the module's error window, as every
 * error the module does not handle itself.
 *
 * Windows: when the host runs a Qt application (QApplication) before DBSync, the module
 * draws its windows in it. Two properties of the application carry the host's wishes:
 *   RECV_QT_SCREENSHOT_DIR (QString): a folder that receives a PNG of every window opened;
 *   RECV_QT_UNATTENDED (bool): nobody is at the screen: each window is closed once drawn and
 *     each message box takes its most cautious answer.
 * A form a screen export leaves open lives in the host's Qt event loop. Without a Qt
 * application the module has no screen: what it would show ends on the standard error stream. */
#ifndef RECV_MODULE_ABI_H
#define RECV_MODULE_ABI_H

#ifdef __cplusplus
extern "C" {
#endif

#define RECV_EXPORT __attribute__((visibility("default")))

#define RECV_QT_SCREENSHOT_DIR "recv.screenshotDir"
#define RECV_QT_UNATTENDED "recv.unattended"

RECV_EXPORT void DBSync(void* NaoUsado1, void* Conexao, void* NaoUsado2);
RECV_EXPORT void LibExit(void);

#ifdef __cplusplus
}
#endif

#endif
