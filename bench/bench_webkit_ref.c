/* A bare WebKitGTK window: loads the file given and prints "loaded" once the page is complete
 * (the reference of preview-window-open for the second engine). Drawn without GL, as the
 * editor's helper draws. */
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <stdio.h>

static void on_load_changed(WebKitWebView *view, WebKitLoadEvent event, gpointer data)
{
    (void)view, (void)data;
    if (event == WEBKIT_LOAD_FINISHED) {
        puts("loaded");
        fflush(stdout);
        gtk_main_quit();
    }
}

int main(int argc, char *argv[])
{
    gdk_set_allowed_backends("x11");
    gtk_init(&argc, &argv);
    if (argc < 2)
        return 2;
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 700, 900);
    WebKitWebView *view = WEBKIT_WEB_VIEW(webkit_web_view_new());
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), NULL);
    gtk_widget_show_all(window);
    char *uri = g_filename_to_uri(argv[1], NULL, NULL);
    webkit_web_view_load_uri(view, uri);
    g_free(uri);
    gtk_main();
    return 0;
}
