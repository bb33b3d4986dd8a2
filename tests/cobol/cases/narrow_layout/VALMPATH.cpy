      * The area the trace statements fill: a trace number and a label.
       01  VALMOND-PARAM.
           05  VALMOND-NUMBER      PIC X(4).
           05  VALMOND-LABEL       PIC X(30).
